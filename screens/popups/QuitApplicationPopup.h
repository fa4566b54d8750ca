// Asks whether to close the game (the back key on the main screen); yes quits
// the application. Shown by the popup handler over its yes/no layout.
#pragma once

#include "screens/popups/BasePopup.h"

namespace engine {
class QuitService;
}

namespace klondike {

class PopupEvents;
class PopupUIHandler;

class QuitApplicationPopup : public BasePopup {
 public:
  QuitApplicationPopup(engine::GameObject& popup, engine::QuitService& quit);

  void ShowPopup() override;
  void HidePopup() override;
  // Hides (its closed trigger first), runs the confirm action if set, quits.
  void OnPopupConfirm() override;

 private:
  PopupUIHandler& popupUIHandler_;
  PopupEvents& popupEvents_;
  engine::QuitService& quit_;
};

}  // namespace klondike
