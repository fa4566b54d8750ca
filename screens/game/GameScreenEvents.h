// The game screen's behaviour: the HUD's buttons (the tools behind one gate,
// the menu), the back key, the match actions of the screens opened over a
// match (the configuration screen's exit, restart and new game, the end-game
// screen's exit), the popups the match asks for, and the way into and out of a
// match (the play button's start, leaving, the hand-over at a win). A
// component on the game screen's object, made by its builder before the match
// exists; the composition root links the match (SetMatch) before the scene's
// creation steps run. The main screen, the match handler, the configuration
// and end-game screens and the HUD's buttons call it.
#pragma once

#include <optional>

#include "game/IGameScreenEvents.h"
#include "game/ScreenID.h"
#include "screens/IMatchActions.h"
#include "screens/ISingleplayerStarter.h"
#include "screens/ScreenEvents.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace klondike {

class CardInputHandler;
class GameHandler;
class GameScreenViewHandler;
class IGameRating;
class IScreenSounds;
class SongRepository;

// What a match is played with; everything set.
struct GameScreenMatch {
  GameHandler& gameHandler;
  SongRepository& songRepository;
  // The card input, off while the end-game screen is up.
  CardInputHandler& cardInputHandler;
  IGameRating& gameRating;
};

// How a won match leaves the table. Until the end-game screen can take the
// hand-over, a won match completes it at once and goes home after a moment.
enum class EndGameHandOver { BackHomeAfterAMoment, EndGameScreen };

class GameScreenEvents : public ScreenEvents,
                         public ISingleplayerStarter,
                         public IGameScreenEvents,
                         public IMatchActions {
 public:
  static constexpr float WON_MATCH_SECONDS = 3.0f;

  GameScreenEvents(ScreenNavigator& navigator, PopupHandler& popups, IScreenSounds& sounds,
                   GameScreenViewHandler& gameScreenViewHandler, engine::GameObject& configurationScreen,
                   EndGameHandOver endGameHandOver)
      : ScreenEvents(navigator, popups),
        sounds_(sounds),
        gameScreenViewHandler_(gameScreenViewHandler),
        configurationScreen_(configurationScreen),
        endGameHandOver_(endGameHandOver) {}

  void SetMatch(const GameScreenMatch& match) { match_.emplace(match); }

  // --- the HUD ---
  void OnTipButtonClick();
  void OnMagicWandButtonClick();
  void OnUndoButtonClick();
  void OnAutoCompleteButtonClick();
  void OnMenuButtonClick();
  // A popup open: it closes; else the abandon popup. Nothing while a won
  // match is on its way home.
  void OnInputBack() override;

  // --- into and out of a match ---
  void OnStartSingleplayer(bool newGame, std::optional<SavedGame> savedGame) override;
  void OnEndGame(Action animationStartAction, Action animationEndAction) override;
  // Saves the match, then leaves it (it can be resumed).
  void OnGameAbandon();

  // --- the match actions (no input gate) ---
  void OnExitGameButtonClick() override;
  void OnRestartGameButtonClick() override;
  void OnNewGameButtonClick() override;
  void OnEndGameExit() override;
  void OnRestartGame(ScreenID screenID);
  void OnNewGame(ScreenID screenID);

  // --- the match's popups ---
  void ShowAutoCompletePopup() override;
  void ShowNoMoreValidMovesMagicWand() override;
  void ShowNoMoreTips() override;
  void ShowNoMoreMovementsToUndo() override;
  void ShowRestartPopup(Action action);
  void ShowStartNewGamePopup(Action action);
  void ShowAbandonPopup(Action action, ScreenID screenID);

  GameScreenViewHandler& View() const { return gameScreenViewHandler_; }

 private:
  GameHandler& Match() const;
  // IsUIInputAvailable first, so a press refused for a moving card still uses up the interval.
  bool ToolGateAccepts() const;
  // The abandon popup; its confirmation leaves the match from `screenID`.
  void Abandon(ScreenID screenID);
  void ConfigurationHideAnalytics();
  void CloseConfigurationScreen();
  // Stops the music and switches the match handler off.
  void ExitGame();
  void HandOverToEndGameScreen(Action animationStartAction, Action animationEndAction);
  void GoHomeAfterTheWin(Action animationStartAction, Action animationEndAction);

  IScreenSounds& sounds_;
  GameScreenViewHandler& gameScreenViewHandler_;
  engine::GameObject& configurationScreen_;
  EndGameHandOver endGameHandOver_;
  std::optional<GameScreenMatch> match_;
};

}  // namespace klondike
