// Asks whether to erase the lifetime statistics (the statistics screen).
// Shown by the popup handler over its yes/no layout; the caller gives the
// confirm action.
#pragma once

#include "screens/popups/BasePopup.h"

namespace klondike {

class PopupEvents;
class PopupUIHandler;

class ResetStatsPopup : public BasePopup {
 public:
  explicit ResetStatsPopup(engine::GameObject& popup);

  void ShowPopup() override;
  void HidePopup() override;

 private:
  PopupUIHandler& popupUIHandler_;
  PopupEvents& popupEvents_;
};

}  // namespace klondike
