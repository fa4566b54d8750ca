// The feedback form: an e-mail address (optional) and a suggestion, sent to
// the maker's web site by the send button. Sent, it closes and the rating
// prompt never comes back; failed, the button reads "try again" and the form
// keeps its texts. Closing it (button or back key) starts the rating count
// again; a tap behind it does nothing. Made by the popup handler over the
// feedback layout for each showing.
#pragma once

#include <string_view>

#include "game/ScreenID.h"
#include "screens/popups/BasePopup.h"

namespace klondike {

class PopupEvents;
class ReviewAlertService;
class SendSuggestionPopupUIHandler;

class SendSuggestionPopup : public BasePopup {
 public:
  static constexpr const char* ACTION_SENT_REVIEW = "sent_review";
  static constexpr const char* ACTION_CLOSE = "close";

  SendSuggestionPopup(engine::GameObject& popup, ScreenID screenID);

  void ShowPopup() override;
  // Hiding without a choice counts as closing.
  void HidePopup() override { HidePopup(ACTION_CLOSE); }
  void HidePopup(std::string_view action);
  void OnClosePopup() override;
  void OnPopupBackgroundClick() override {}
  // Sends the form, unless the suggestion is blank.
  void OnPopupConfirm() override;

 private:
  void OnReviewSent();
  void OnReviewFailed();

  ReviewAlertService& reviewAlertService_;
  SendSuggestionPopupUIHandler& popupUIHandler_;
  PopupEvents& popupEvents_;
  ScreenID screenID_;
};

}  // namespace klondike
