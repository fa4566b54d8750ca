// What the screens opened over a match ask of the game screen: the
// configuration screen's bar of match actions (exit, restart, new game) and
// the end-game screen's exit. The game screen's events implement it; the
// configuration and end-game screens hold it.
#pragma once

namespace klondike {

class IMatchActions {
 public:
  virtual ~IMatchActions() = default;
  virtual void OnExitGameButtonClick() = 0;
  virtual void OnRestartGameButtonClick() = 0;
  virtual void OnNewGameButtonClick() = 0;
  // The end-game screen's exit: the match is left and cleared, the music stops.
  virtual void OnEndGameExit() = 0;
};

}  // namespace klondike
