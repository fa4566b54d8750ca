#include "screens/main/MainScreenEvents.h"

#include <cassert>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/InAppBrowser.h"
#include "engine/platform/ShareSheet.h"
#include "host/AnalyticsTriggerHandler.h"
#include "host/EventDispatcher.h"
#include "host/TriggerName.h"
#include "host/TriggerParams.h"
#include "input/InputChecker.h"
#include "persistence/Preferences.h"
#include "screens/IScreenSounds.h"
#include "screens/ISingleplayerStarter.h"
#include "screens/ScreenNavigator.h"
#include "screens/main/MainScreenViewHandler.h"
#include "screens/popups/BasePopup.h"
#include "screens/popups/PopupHandler.h"
#include "settings/GameStringsLoader.h"
#include "settings/URL.h"

namespace klondike {

void MainScreenEvents::Awake() {
  AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::AdvertisingEvent_LazyInitialize);
  mainScreenViewHandler_ = Owner().GetComponent<MainScreenViewHandler>();
  assert(mainScreenViewHandler_ && "the main screen's view handler sits on its object");
}

void MainScreenEvents::OnEnable() {
  mainScreenViewHandler_->SelectDrawMode(Preferences::GetSavedDrawMode());
  // A continued match stores its own Vegas flag again; the switch shows what
  // the next new match is dealt with (its listener stores the same flag again).
  mainScreenViewHandler_->SelectVegasModeEnable(Preferences::IsVegasModeEnabled());
  AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::home_screen_opened);
  ApplyThemeForTheHour();
}

void MainScreenEvents::Start() {
  // The stored values are shown before the listeners exist, so showing them stores nothing.
  mainScreenViewHandler_->setDefaultValues(Preferences::GetSavedDrawMode(), Preferences::IsVegasModeEnabled());
  mainScreenViewHandler_->SetDrawModeSelectorListener([](DrawMode drawMode) { Preferences::SaveDrawMode(drawMode); });
  mainScreenViewHandler_->SetVegasModeToggleListener([](bool enabled) { Preferences::SaveVegasMode(enabled); });
}

void MainScreenEvents::ApplyThemeForTheHour() {
  if (MainScreenViewHandler::IsMorningHour(services_.localHour())) {
    mainScreenViewHandler_->ApplyMorningTheme();
  } else {
    mainScreenViewHandler_->ApplyNightTheme();
  }
}

void MainScreenEvents::OnSingleplayerButtonClick() {
  services_.sounds.PlayGenericButtonClick();
  std::optional<SavedGame> savedGame = Preferences::GetSavedGame();
  ISingleplayerStarter& game = gameScreenEvents_;
  if (savedGame) {
    popupHandler_.ShowStartSavedGamePopup(
        [this, &game, savedGame] { GoToGameScreen([&game, savedGame] { game.OnStartSingleplayer(false, savedGame); }); },
        [this, &game, savedGame] { GoToGameScreen([&game, savedGame] { game.OnStartSingleplayer(true, savedGame); }); });
    return;
  }
  GoToGameScreen([&game] { game.OnStartSingleplayer(true, std::nullopt); });
}

void MainScreenEvents::GoToGameScreen(std::function<void()> animationEndAction) {
  screenNavigator_.SetAnimationEndListener(std::move(animationEndAction));
  screenNavigator_.StartScreenTransition(ScreenID::MAIN, ScreenID::GAME);
}

void MainScreenEvents::OnDrawOneModeSelected(int drawModeAsInt) {
  if (!InputChecker::IsUIInputAvailable()) return;
  services_.sounds.PlayGenericButtonClick();
  Preferences::SaveDrawMode(static_cast<DrawMode>(drawModeAsInt));
  mainScreenViewHandler_->SelectDrawMode(drawModeAsInt);
}

void MainScreenEvents::OnConfigButtonClick() {
  AnalyticsTriggerHandler::ExecuteTrigger(
      TriggerName::configuration_screen_opened,
      Pravik::Relvane::TriggerParameters{{TriggerParams::screen, std::string(ScreenIDName(ScreenID::MAIN))}});
  screenNavigator_.StartLayeredScreenTransition(ScreenID::NONE, ScreenID::CONFIG);
}

void MainScreenEvents::OnStatsButtonClick() {
  AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::stats_screen_opened);
  screenNavigator_.StartLayeredScreenTransition(ScreenID::NONE, ScreenID::STATS);
}

void MainScreenEvents::OnMoreGamesButtonClick() {
  services_.sounds.PlayGenericButtonClick();
  services_.browser.OpenAddress(std::string(URL::TOLVANA_STORE_LINK));
}

void MainScreenEvents::OnShareButtonClick() {
  if (!InputChecker::IsUIInputAvailable()) return;
  const GameStrings& strings = GameStringsLoader::GetGameStrings();
  std::string text = strings.ShareMessage;
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, URL::SOLITAIRE_STORE_LINK);
  services_.share.Share({.text = std::move(text), .subject = strings.ShareMessageTitle, .contentType = "text/plain"});
}

void MainScreenEvents::OnInputBack() {
  if (popupHandler_.IsPopupVisible()) {
    popupHandler_.GetCurrentPopup()->OnClosePopup();
    return;
  }
  popupHandler_.ShowQuitApplicationPopup();
}

void MainScreenEvents::OnSolitaireLogoButtonClick() {
  if (++totalMediatioNDebuggerClicks_ < MEDIATION_DEBUGGER_CLICKS) return;
  totalMediatioNDebuggerClicks_ = 0;
  Pravik::Relvane::EventDispatcher::Instance().PostEvent(SHOW_MEDIATION_DEBUGGER);
}

void MainScreenEvents::OnTolvanaLogoButtonClick() {
  if (++totalSimulateCrashClicks_ < SIMULATE_CRASH_CLICKS) return;
  totalSimulateCrashClicks_ = 0;
  throw std::runtime_error(TEST_CRASH_MESSAGE);
}

}  // namespace klondike
