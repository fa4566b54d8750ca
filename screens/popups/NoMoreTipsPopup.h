// Tells the player that no move is left to suggest (the tip button).
// Shown by the popup handler over its ok layout.
#pragma once

#include "screens/popups/BasePopup.h"

namespace klondike {

class PopupEvents;
class PopupUIHandler;

class NoMoreTipsPopup : public BasePopup {
 public:
  explicit NoMoreTipsPopup(engine::GameObject& popup);

  void ShowPopup() override;
  void HidePopup() override;

 private:
  PopupUIHandler& popupUIHandler_;
  PopupEvents& popupEvents_;
};

}  // namespace klondike
