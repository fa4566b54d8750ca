// Tells the player that the magic wand has no move to make (the magic-wand
// button).
// Shown by the popup handler over its ok layout.
#pragma once

#include "screens/popups/BasePopup.h"

namespace klondike {

class PopupEvents;
class PopupUIHandler;

class NoMovementstMagicWandPopup : public BasePopup {
 public:
  explicit NoMovementstMagicWandPopup(engine::GameObject& popup);

  void ShowPopup() override;
  void HidePopup() override;

 private:
  PopupUIHandler& popupUIHandler_;
  PopupEvents& popupEvents_;
};

}  // namespace klondike
