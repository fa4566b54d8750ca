// The interface's scene content that every screen lives in, and the place to
// add a screen:
//
//   "Interface"   Canvas (1080 x 2220 reference), UiKit
//     "Screens"     ScreenNavigator, its Animator (unscaled time)
//       "SplashScreen" "MainScreen" "GameScreen" "StatsScreen" "EndGameScreen"
//       "ConfigurationScreen"   in this order: later ones draw on top and take
//                     the back key (each has a ScreenInputHandler); the game
//                     screen comes before the configuration screen, which
//                     tells a match beneath it by that order
//     "Popups"      PopupHandler and its layouts, over every screen
//     "Notices"     short notices over everything
//
// Each screen object is stretched over the canvas, has a CanvasGroup (its
// fade) and starts switched off, but the splash. A screen's builder fills
// Screen(id) with its content, adds its ScreenEvents subclass to that same
// object, and may replace the screen's standard animator states
// (ScreenMotions::Standard) with SetStates. Finish builds the navigator's
// animator from every screen's states once all are built. The composition
// root makes one, inside Scene::BeginLoading / FinishLoading.
#pragma once

#include <array>
#include <map>
#include <memory>

#include "engine/platform/SystemLanguage.h"
#include "game/ScreenID.h"
#include "screens/ScreenStates.h"

namespace engine {
class Canvas;
class GameObject;
class QuitService;
class Scene;
class Transform;
}  // namespace engine

namespace klondike {

class IRatingPrompt;
class IScreenSounds;
class PopupHandler;
class ScreenNavigator;

namespace ui {
class UiKit;
}

struct ScreenRootSettings {
  engine::SystemLanguage language = engine::SystemLanguage::English;
  IScreenSounds& sounds;
  engine::QuitService& quit;
  IRatingPrompt& ratingPrompt;
};

class ScreenRoot {
 public:
  static constexpr std::array<ScreenID, 6> SCREEN_ORDER{ScreenID::SPLASH,   ScreenID::MAIN,     ScreenID::GAME,
                                                        ScreenID::STATS,    ScreenID::END_GAME, ScreenID::CONFIG};

  ScreenRoot(engine::Scene& scene, const ScreenRootSettings& settings);

  // The screen's object; the splash's only until it has destroyed itself.
  engine::GameObject& Screen(ScreenID screen) const;
  engine::Canvas& Canvas() const { return *canvas_; }
  ui::UiKit& Kit() const { return *kit_; }
  ScreenNavigator& Navigator() const { return *navigator_; }
  PopupHandler& Popups() const { return *popups_; }
  engine::Transform& Notices() const;
  IScreenSounds& Sounds() const { return sounds_; }

  void SetStates(ScreenStates states);
  const ScreenStates& States(ScreenID screen) const { return states_.at(screen); }
  // Builds the animator: its four layers, a state per screen on each layer it
  // plays on, an idle NONE state on every layer; SPLASH plays from launch.
  void Finish();

  static const char* ObjectName(ScreenID screen);

 private:
  IScreenSounds& sounds_;
  engine::Canvas* canvas_ = nullptr;
  ui::UiKit* kit_ = nullptr;
  engine::GameObject* screensObject_ = nullptr;
  engine::GameObject* notices_ = nullptr;
  ScreenNavigator* navigator_ = nullptr;
  PopupHandler* popups_ = nullptr;
  std::map<ScreenID, std::weak_ptr<engine::GameObject>> screens_;
  std::map<ScreenID, ScreenStates> states_;
};

}  // namespace klondike
