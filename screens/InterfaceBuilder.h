// Builds the whole interface into a scene: the screen root with its popups,
// the splash and main screens, and every other screen through the builders
// the composition root passes, then the navigator's animator. Call it between
// Scene::BeginLoading and FinishLoading, after the host controller and the
// texts' loader exist.
//
// Adding a screen: write a builder that fills root.Screen(id) with its
// content (from root.Kit()), adds the screen's ScreenEvents subclass to that
// object (with root.Navigator() and root.Popups()) and, if the standard
// motions of ScreenMotions do not suit it, root.SetStates(...) with its own
// clips (carrying root.Navigator().StartEvent / EndEvent where the screen
// graph relies on them). Pass the builder in ScreenBuilders.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/platform/SystemLanguage.h"
#include "screens/DeviceClock.h"
#include "screens/ScreenRoot.h"

namespace engine {
class InAppBrowser;
class QuitService;
class Scene;
class ShareSheet;
}  // namespace engine

namespace klondike {

class IRatingPrompt;
class IScreenSounds;
class ISingleplayerStarter;
class MainScreenEvents;
class RelvaneController;

struct InterfaceServices {
  engine::SystemLanguage language = engine::SystemLanguage::English;
  engine::InAppBrowser& browser;
  engine::ShareSheet& share;
  engine::QuitService& quit;
  IScreenSounds& sounds;
  IRatingPrompt& ratingPrompt;
  RelvaneController& relvaneController;
  std::function<int()> localHour = DeviceClock::LocalHour;
};

struct ScreenBuilders {
  // Builds the game screen into root.Screen(GAME); returns what the main
  // screen's play button starts a match with.
  std::function<ISingleplayerStarter&(ScreenRoot& root)> game;
  // The statistics, end-game and configuration screens, each into its place.
  std::vector<std::function<void(ScreenRoot& root)>> others;
};

struct Interface {
  std::unique_ptr<ScreenRoot> root;
  MainScreenEvents* main = nullptr;
};

class InterfaceBuilder {
 public:
  static Interface Build(engine::Scene& scene, const InterfaceServices& services, const ScreenBuilders& builders);
};

}  // namespace klondike
