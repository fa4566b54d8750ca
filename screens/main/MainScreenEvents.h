// The main screen's behaviour: play or continue, the draw mode, the
// configuration and statistics screens, more games, sharing, the back key and
// the two hidden tap counters on the logos. Every time the screen comes back
// it shows the stored draw mode, reports "home_screen_opened" and takes the
// day or night look for the hour. On the main screen's object, next to
// MainScreenViewHandler; its buttons call it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "persistence/SavedGame.h"
#include "screens/DeviceClock.h"
#include "screens/ScreenEvents.h"

namespace engine {
class InAppBrowser;
class ShareSheet;
}  // namespace engine

namespace klondike {

class IScreenSounds;
class ISingleplayerStarter;
class MainScreenViewHandler;

struct MainScreenServices {
  engine::InAppBrowser& browser;
  engine::ShareSheet& share;
  IScreenSounds& sounds;
  std::function<int()> localHour = DeviceClock::LocalHour;
};

class MainScreenEvents : public ScreenEvents {
 public:
  static constexpr int SIMULATE_CRASH_CLICKS = 10;
  static constexpr int MEDIATION_DEBUGGER_CLICKS = 3;
  static constexpr const char* SHOW_MEDIATION_DEBUGGER = "ShowMediationDebugger";
  static constexpr const char* TEST_CRASH_MESSAGE = "Crash for testing...";

  MainScreenEvents(ScreenNavigator& screenNavigator, PopupHandler& popupHandler,
                   ISingleplayerStarter& gameScreenEvents, MainScreenServices services)
      : ScreenEvents(screenNavigator, popupHandler), gameScreenEvents_(gameScreenEvents), services_(std::move(services)) {}

  void OnSingleplayerButtonClick();
  void OnDrawOneModeSelected(int drawModeAsInt);
  void OnConfigButtonClick();
  void OnStatsButtonClick();
  void OnMoreGamesButtonClick();
  void OnShareButtonClick();
  void OnAchievementsButtonClick() {}
  void OnSolitaireLogoButtonClick();
  // Every tenth tap raises the test error out of the handler.
  void OnTolvanaLogoButtonClick();
  void OnInputBack() override;

  int TotalSimulateCrashClicks() const { return totalSimulateCrashClicks_; }
  int TotalMediatioNDebuggerClicks() const { return totalMediatioNDebuggerClicks_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  void GoToGameScreen(std::function<void()> animationEndAction);
  void ApplyThemeForTheHour();

  ISingleplayerStarter& gameScreenEvents_;
  MainScreenServices services_;
  MainScreenViewHandler* mainScreenViewHandler_ = nullptr;
  std::int32_t totalSimulateCrashClicks_ = 0;
  std::int32_t totalMediatioNDebuggerClicks_ = 0;
};

}  // namespace klondike
