// The end-game screen's behaviour: it takes the won match's results from the
// match's end, shows the new-record mark and the counted-up score, and closes
// by its three buttons (exit to the main screen, the same deal again, a new
// deal) or the back key (to the main screen, leaving the finished table as
// it is). Every closing hides the mark and gives the cards back to the
// player's fingers. On the end-game screen's object, next to its view handler
// and animations; its buttons and the match handler's end routine call it.
#pragma once

#include <functional>

#include "game/IEndGameScreenEvents.h"
#include "screens/ScreenEvents.h"

namespace klondike {

class CardInputHandler;
class EndGameScreenAnimations;
class EndGameScreenViewHandler;
class GameHandler;
class IMatchActions;

class EndGameScreenEvents : public ScreenEvents, public IEndGameScreenEvents {
 public:
  // The game screen and the match; set before the screen first opens.
  struct MatchLinks {
    IMatchActions* gameScreenEvents = nullptr;
    GameHandler* gameHandler = nullptr;
    CardInputHandler* cardInputHandler = nullptr;
  };

  using ScreenEvents::ScreenEvents;

  void SetMatchLinks(const MatchLinks& links) { links_ = links; }

  void OnExitGameButtonClick();
  void OnRestartGameButtonClick();
  void OnNewGameButtonClick();
  // Back to the main screen without leaving the finished match: only the
  // exit button clears it. A popup over the screen (the rating prompt) is
  // closed first.
  void OnInputBack() override;

  void LoadResults(const MatchResults& matchResults) override;
  void ShowNewRecordMark() override;
  void OnUpdateCurrentScore(int score) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Close(std::function<void()> animationEndAction);
  void GoToMainScreen();

  MatchLinks links_;
  EndGameScreenViewHandler* endGameScreenViewHandler_ = nullptr;
  EndGameScreenAnimations* endGameScreenAnimations_ = nullptr;
  // Set from the first closing until the screen opens again, so a second
  // press cannot replace the first one's end action.
  bool closing_ = false;
};

}  // namespace klondike
