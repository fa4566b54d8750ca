// Asks whether to leave the match (the game screen's back key, the
// configuration screen's exit). Confirming leaves it through the caller's
// action and goes back to the main screen, where the rating prompt may ask for
// a rating. Shown by the popup handler over its yes/no layout.
#pragma once

#include "game/ScreenID.h"
#include "screens/popups/BasePopup.h"

namespace klondike {

class PopupEvents;
class PopupHandler;
class PopupUIHandler;
class ScreenNavigator;

class AbandonGamePopup : public BasePopup {
 public:
  // screenID: the screen that asked for it (GAME or CONFIG).
  AbandonGamePopup(engine::GameObject& popup, ScreenNavigator& screenNavigator, ScreenID screenID,
                   PopupHandler& popupHandler);

  void ShowPopup() override;
  void HidePopup() override;
  // Hides, runs the confirm action, fires "game_screen_disappear" and starts
  // GAME -> MAIN with the rating prompt check at its end.
  void OnPopupConfirm() override;

 private:
  PopupUIHandler& popupUIHandler_;
  PopupEvents& popupEvents_;
  ScreenNavigator& screenNavigator_;
  PopupHandler& popupHandler_;
  ScreenID screenID_;
};

}  // namespace klondike
