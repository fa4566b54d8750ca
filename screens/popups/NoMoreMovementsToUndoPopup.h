// Tells the player that there is no move to undo (the undo button).
// Shown by the popup handler over its ok layout.
#pragma once

#include "screens/popups/BasePopup.h"

namespace klondike {

class PopupEvents;
class PopupUIHandler;

class NoMoreMovementsToUndoPopup : public BasePopup {
 public:
  explicit NoMoreMovementsToUndoPopup(engine::GameObject& popup);

  void ShowPopup() override;
  void HidePopup() override;

 private:
  PopupUIHandler& popupUIHandler_;
  PopupEvents& popupEvents_;
};

}  // namespace klondike
