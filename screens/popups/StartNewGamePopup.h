// Asks whether to leave the match for a new deal (the configuration screen's
// new game over a match).
// Shown by the popup handler over its yes/no layout; the caller gives the
// confirm action.
#pragma once

#include "screens/popups/BasePopup.h"

namespace klondike {

class PopupEvents;
class PopupUIHandler;

class StartNewGamePopup : public BasePopup {
 public:
  explicit StartNewGamePopup(engine::GameObject& popup);

  void ShowPopup() override;

 private:
  PopupUIHandler& popupUIHandler_;
  PopupEvents& popupEvents_;
};

}  // namespace klondike
