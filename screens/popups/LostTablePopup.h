// Tells the player that the table can no longer be won (the tip, when the
// solver proves it) and, when an earlier table could still be won, offers to
// undo that many moves back to it. Shown by the popup handler over its yes/no
// layout with the offer, over its ok layout without; the caller gives the undo
// as the confirm action.
#pragma once

#include "screens/popups/BasePopup.h"

namespace klondike {

class PopupEvents;
class PopupUIHandler;

class LostTablePopup : public BasePopup {
 public:
  // undoPresses 0: no offer, only the notice.
  LostTablePopup(engine::GameObject& popup, int undoPresses);

  void ShowPopup() override;

  // The message shown: the notice, or the offer with the number of moves.
  static std::string MessageFor(const GameStrings& strings, int undoPresses);

 private:
  PopupUIHandler& popupUIHandler_;
  PopupEvents& popupEvents_;
  int undoPresses_;
};

}  // namespace klondike
