// Asks whether to play the same deal again from the start (the configuration
// screen's restart over a match).
// Shown by the popup handler over its yes/no layout; the caller gives the
// confirm action.
#pragma once

#include "screens/popups/BasePopup.h"

namespace klondike {

class PopupEvents;
class PopupUIHandler;

class RestartGamePopup : public BasePopup {
 public:
  explicit RestartGamePopup(engine::GameObject& popup);

  void ShowPopup() override;

 private:
  PopupUIHandler& popupUIHandler_;
  PopupEvents& popupEvents_;
};

}  // namespace klondike
