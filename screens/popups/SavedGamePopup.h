// Offers to continue the saved match (the main screen's play button): yes
// continues it, no starts a new one; closing it any other way leaves the
// player on the main screen. Shown by the popup handler over its yes/no layout.
#pragma once

#include "screens/popups/BasePopup.h"

namespace klondike {

class PopupEvents;
class PopupUIHandler;

class SavedGamePopup : public BasePopup {
 public:
  explicit SavedGamePopup(engine::GameObject& popup);

  void ShowPopup() override;
  void HidePopup() override;
  // Hides, then fires "game_saved_screen_closed_sm" (the close button, the
  // background and the back key).
  void OnClosePopup() override;
  void OnPopupBackgroundClick() override { OnClosePopup(); }

 private:
  PopupUIHandler& popupUIHandler_;
  PopupEvents& popupEvents_;
};

}  // namespace klondike
