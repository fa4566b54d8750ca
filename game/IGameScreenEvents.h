// What the match asks of the game screen's behaviour: the auto-complete offer,
// the notices of a tool that found nothing to do, and the hand-over to the
// end-game screen. The game screen's events implement it; the match handler
// calls it. Until the screen exists, the scene logs the calls; the hand-over
// then completes at once (both actions run), as the match's default does.
#pragma once

#include <functional>

namespace klondike {

class IGameScreenEvents {
 public:
  using Action = std::function<void()>;

  virtual ~IGameScreenEvents() = default;

  // Asks whether to finish the match automatically: yes starts it, no puts the
  // auto-complete button in place of the tools (through the match handler).
  virtual void ShowAutoCompletePopup() = 0;
  virtual void ShowNoMoreValidMovesMagicWand() = 0;
  virtual void ShowNoMoreTips() = 0;
  virtual void ShowNoMoreMovementsToUndo() = 0;
  // The transition to the end-game screen: start runs when its animation
  // starts, end when it ends.
  virtual void OnEndGame(Action start, Action end) = 0;
};

}  // namespace klondike
