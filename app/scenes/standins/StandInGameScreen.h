// Until the game screen is built: the match on the table behind a screen with
// a menu button only. At the end of the main screen's transition it switches
// the match handler on and deals a new match or resumes the saved one (a
// declined saved match is reported as quit); the back key and the
// configuration panel's exit ask whether to leave, and leaving saves the
// match and switches the handler off. The match's offers and notices show as
// the real popups; a won match goes back to the main screen after a moment.
// Temporary wiring of the --screens scene.
#pragma once

#include <optional>

#include "game/IGameScreenEvents.h"
#include "game/ScreenID.h"
#include "screens/ISingleplayerStarter.h"
#include "screens/ScreenEvents.h"

namespace engine {
class GameObject;
}

namespace klondike {
class GameHandler;
class ScreenRoot;
}  // namespace klondike

namespace app {

class StandInGameScreen : public klondike::ScreenEvents,
                          public klondike::ISingleplayerStarter,
                          public klondike::IGameScreenEvents {
 public:
  static constexpr float WON_MATCH_SECONDS = 3.0f;

  using ScreenEvents::ScreenEvents;

  static StandInGameScreen& Build(klondike::ScreenRoot& root);
  // The match it plays; set before the scene's creation steps run.
  void SetMatch(klondike::GameHandler& gameHandler) { gameHandler_ = &gameHandler; }

  void OnStartSingleplayer(bool newGame, std::optional<klondike::SavedGame> savedGame) override;
  void OnMenuButtonClick();
  void OnInputBack() override;
  // The abandon popup, asked for by this screen or by the configuration screen.
  void AbandonFrom(klondike::ScreenID screen);

  void ShowAutoCompletePopup() override;
  void ShowNoMoreValidMovesMagicWand() override;
  void ShowNoMoreTips() override;
  void ShowNoMoreMovementsToUndo() override;
  void OnEndGame(Action start, Action end) override;

 private:
  void ConfigurationHideAnalytics();
  void Leave();
  void GoHomeAfterTheWin();

  engine::GameObject* configurationScreen_ = nullptr;
  klondike::GameHandler* gameHandler_ = nullptr;
};

}  // namespace app
