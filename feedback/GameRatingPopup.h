// The rating prompt: asks whether the player likes the game. Yes opens the
// game's store page and the prompt never comes back; no opens the feedback
// form over the same screen; closing it (button or back key) starts the
// count again; a tap behind it does nothing. Made by the popup handler over
// the rating layout for each showing.
#pragma once

#include <string_view>

#include "game/ScreenID.h"
#include "screens/popups/BasePopup.h"

namespace engine {
class InAppBrowser;
}

namespace klondike {

class PopupEvents;
class PopupHandler;
class PopupUIHandler;

class GameRatingPopup : public BasePopup {
 public:
  static constexpr const char* ACTION_RATE = "rate";
  static constexpr const char* ACTION_REVIEW = "review";
  static constexpr const char* ACTION_CLOSE = "close";

  GameRatingPopup(engine::GameObject& popup, PopupHandler& popupHandler, ScreenID screenID,
                  engine::InAppBrowser& browser);

  void ShowPopup() override;
  // Hiding without a choice counts as closing.
  void HidePopup() override { HidePopup(ACTION_CLOSE); }
  void HidePopup(std::string_view action);
  void OnClosePopup() override;
  void OnPopupBackgroundClick() override {}
  void OnPopupConfirm() override;
  void OnPopupDeny() override;

 private:
  PopupUIHandler& popupUIHandler_;
  PopupEvents& popupEvents_;
  PopupHandler& popupHandler_;
  ScreenID screenID_;
  engine::InAppBrowser& browser_;
};

}  // namespace klondike
