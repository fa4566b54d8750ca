#include "app/scenes/standins/StandInGameScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/Deck.h"
#include "game/GameHandler.h"
#include "host/AnalyticsTriggerHandler.h"
#include "host/TriggerName.h"
#include "host/TriggerParams.h"
#include "input/InputChecker.h"
#include "screens/ScreenNavigator.h"
#include "screens/ScreenRoot.h"
#include "screens/popups/BasePopup.h"
#include "screens/popups/PopupHandler.h"
#include "screens/ui/UiKit.h"

namespace app {

using klondike::AnalyticsTriggerHandler;
using klondike::ScreenID;
using klondike::TriggerName;
using klondike::ui::UiRect;

StandInGameScreen& StandInGameScreen::Build(klondike::ScreenRoot& root) {
  klondike::ui::UiKit& kit = root.Kit();
  engine::GameObject& screen = root.Screen(ScreenID::GAME);
  auto& events = screen.AddComponent<StandInGameScreen>(root.Navigator(), root.Popups());
  events.configurationScreen_ = &root.Screen(ScreenID::CONFIG);
  kit.Button(screen.GetTransform(), "MenuButton",
             {.look = klondike::ui::UiButtonLook::Round,
              .action = [&events] { events.OnMenuButtonClick(); },
              .handlerName = "GameScreenEvents::OnMenuButtonClick",
              .icon = klondike::ui::UiSprite::IconSettings},
             kit.Place(UiRect::At({1.0f, 0.0f}, {-110.0f, 110.0f}, {168.0f, 176.0f})));
  return events;
}

void StandInGameScreen::OnStartSingleplayer(bool newGame, std::optional<klondike::SavedGame> savedGame) {
  gameHandler_->Owner().SetActive(true);
  AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::game_screen_appear);
  if (!newGame && savedGame) {
    gameHandler_->StartSavedGame(*savedGame, ScreenID::MAIN);
    return;
  }
  if (savedGame) {
    auto parameters = gameHandler_->GetGameTriggerParams(ScreenID::MAIN, std::to_string(savedGame->GameSeed));
    parameters[klondike::TriggerParams::magic_wand_click] = std::to_string(gameHandler_->MagicWandClicks);
    AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::match_quit, parameters);
  }
  gameHandler_->StartGame(ScreenID::MAIN, klondike::PlayerMode::SINGLEPLAYER);
}

void StandInGameScreen::OnMenuButtonClick() {
  if (!klondike::InputChecker::IsUIInputAvailable()) return;
  const Pravik::Relvane::TriggerParameters screen{{klondike::TriggerParams::screen, "GAME"}};
  AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::configuration_screen_opened, screen);
  AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::game_screen_disappear, screen);
  screenNavigator_.StartLayeredScreenTransition(ScreenID::NONE, ScreenID::CONFIG);
}

void StandInGameScreen::OnInputBack() {
  if (popupHandler_.IsPopupVisible()) {
    popupHandler_.GetCurrentPopup()->OnClosePopup();
    return;
  }
  AbandonFrom(ScreenID::GAME);
}

void StandInGameScreen::AbandonFrom(ScreenID screen) {
  popupHandler_.ShowAbandonGamePopup([this] { Leave(); }, screen);
}

void StandInGameScreen::ConfigurationHideAnalytics() {
  const ScreenID current = screenNavigator_.CurrentScreen();
  if (current != ScreenID::GAME && current != ScreenID::MAIN) return;
  AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::configuration_screen_closed);
  AnalyticsTriggerHandler::ExecuteTrigger(current == ScreenID::GAME ? TriggerName::game_screen_appear
                                                                    : TriggerName::home_screen_opened);
}

void StandInGameScreen::Leave() {
  ConfigurationHideAnalytics();
  if (configurationScreen_->ActiveInHierarchy()) {
    screenNavigator_.StartLayeredScreenTransition(ScreenID::CONFIG, ScreenID::NONE);
  }
  gameHandler_->AbandonGame();
  gameHandler_->Owner().SetActive(false);
  auto parameters = gameHandler_->GetGameTriggerParams(ScreenID::GAME, std::to_string(klondike::Deck::GameSeed()));
  AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::leave_game, parameters);
}

void StandInGameScreen::ShowAutoCompletePopup() {
  popupHandler_.ShowAutoCompletePopup([this] { gameHandler_->StartAutoComplete(); },
                                      [this] { gameHandler_->SetAutoCompleteButtonEnable(true); });
}

void StandInGameScreen::ShowNoMoreValidMovesMagicWand() { popupHandler_.ShowNoMoreValidMovementsLeftMagicWandPopup(); }

void StandInGameScreen::ShowNoMoreTips() { popupHandler_.ShowNoMoreTipsPopup(); }

void StandInGameScreen::ShowNoMoreMovementsToUndo() { popupHandler_.ShowNoMoreMovementsToUndoPopup(); }

// No end-game screen yet: its hand-over completes at once and, after a
// moment on the finished table, the player is back on the main screen.
void StandInGameScreen::OnEndGame(Action start, Action end) {
  AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::endgame_animation_started);
  if (start) start();
  if (end) end();
  Invoke("GoHomeAfterTheWin", WON_MATCH_SECONDS, [this] { GoHomeAfterTheWin(); });
}

void StandInGameScreen::GoHomeAfterTheWin() {
  gameHandler_->ExitGame();
  gameHandler_->Owner().SetActive(false);
  AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::game_screen_disappear);
  screenNavigator_.StartScreenTransition(ScreenID::GAME, ScreenID::MAIN);
}

}  // namespace app
