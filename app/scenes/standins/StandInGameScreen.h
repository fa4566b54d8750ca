// Until the game screen is built: the match on the table behind a screen with
// a menu button only. At the end of the main screen's transition it switches
// the match handler on and deals a new match or resumes the saved one (a
// declined saved match is reported as quit); the back key and the
// configuration panel's exit ask whether to leave, and leaving saves the
// match and switches the handler off. The match's offers and notices show as
// the real popups; a won match opens the end-game screen over the table
// (see "the end-game hand-over" below). Temporary wiring of the --screens scene.
#pragma once

#include <optional>

#include "game/IGameScreenEvents.h"
#include "game/ScreenID.h"
#include "screens/IMatchActions.h"
#include "screens/ISingleplayerStarter.h"
#include "screens/ScreenEvents.h"

namespace engine {
class GameObject;
}

namespace klondike {
class CardInputHandler;
class GameHandler;
class ScreenRoot;
}  // namespace klondike

namespace app {

class StandInGameScreen : public klondike::ScreenEvents,
                          public klondike::ISingleplayerStarter,
                          public klondike::IGameScreenEvents,
                          public klondike::IMatchActions {
 public:
  using ScreenEvents::ScreenEvents;

  static StandInGameScreen& Build(klondike::ScreenRoot& root);
  // The match it plays; set before the scene's creation steps run.
  void SetMatch(klondike::GameHandler& gameHandler, klondike::CardInputHandler& cardInputHandler) {
    gameHandler_ = &gameHandler;
    cardInputHandler_ = &cardInputHandler;
  }

  void OnStartSingleplayer(bool newGame, std::optional<klondike::SavedGame> savedGame) override;
  void OnMenuButtonClick();
  void OnInputBack() override;
  // The abandon popup, asked for by this screen or by the configuration screen.
  void AbandonFrom(klondike::ScreenID screen);

  void ShowAutoCompletePopup() override;
  void ShowNoMoreValidMovesMagicWand() override;
  void ShowNoMoreTips() override;
  void ShowNoMoreMovementsToUndo() override;

  // --- the end-game hand-over, as the game screen will do it ---
  // Opens the end-game screen over the table with the match's two actions
  // on the transition's start and end events; card input stays off until
  // the end-game screen closes.
  void OnEndGame(Action start, Action end) override;
  // The end-game screen's exit: the finished match is cleared and left.
  void OnEndGameExit() override;

  // The configuration screen's match actions (its stand-in offers only the exit).
  void OnExitGameButtonClick() override { AbandonFrom(klondike::ScreenID::CONFIG); }
  void OnRestartGameButtonClick() override {}
  void OnNewGameButtonClick() override {}

 private:
  void ConfigurationHideAnalytics();
  void Leave();

  engine::GameObject* configurationScreen_ = nullptr;
  klondike::GameHandler* gameHandler_ = nullptr;
  klondike::CardInputHandler* cardInputHandler_ = nullptr;
};

}  // namespace app
