// Offers to finish the match automatically once every card is face up: yes
// starts auto-complete, no (or closing it) brings up the auto-complete button
// instead. Shown by the popup handler over its yes/no layout.
#pragma once

#include "screens/popups/BasePopup.h"

namespace klondike {

class PopupEvents;
class PopupUIHandler;

class AutoCompletePopup : public BasePopup {
 public:
  explicit AutoCompletePopup(engine::GameObject& popup);

  void ShowPopup() override;
  void HidePopup() override;
  // As the layout's close button: the click sound, then deny.
  void OnPopupBackgroundClick() override;

 private:
  PopupUIHandler& popupUIHandler_;
  PopupEvents& popupEvents_;
};

}  // namespace klondike
