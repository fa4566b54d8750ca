/*
 * Runs the feedback form from its showing to the answer. Confirming reads the inputs, shows the
 * loader and hands the texts to ReviewAlertService, which later calls back into OnReviewSent or
 * OnReviewFailed. Success hides the form and turns the rating prompt off; failure only frees the
 * button for another try. HidePopup cancels a sending under way, so a form hidden through it gets
 * no late answer.
 */
#include "feedback/SendSuggestionPopup.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "feedback/GameRating.h"
#include "feedback/ReviewAlertService.h"
#include "feedback/SendSuggestionPopupUIHandler.h"
#include "host/TriggerName.h"
#include "host/TriggerParams.h"
#include "screens/popups/detail/PopupParts.h"

namespace klondike {
namespace {

// The constructor binds the result to a reference member, so the component must be on the object
// before the popup is made.
template <class T>
T& Find(engine::GameObject& popup) {
  T* found = popup.GetComponent<T>();
  assert(found && "the feedback layout carries a ReviewAlertService and a SendSuggestionPopupUIHandler");
  return *found;
}

}  // namespace

SendSuggestionPopup::SendSuggestionPopup(engine::GameObject& popup, ScreenID screenID)
    : BasePopup(popup),
      reviewAlertService_(Find<ReviewAlertService>(popup)),
      popupUIHandler_(Find<SendSuggestionPopupUIHandler>(popup)),
      popupEvents_(detail::EventsOf(popup)),
      screenID_(screenID) {}

void SendSuggestionPopup::ShowPopup() {
  // A sending of an earlier showing of this layout has nobody to answer any more.
  reviewAlertService_.CancelSending();
  popupUIHandler_.SetTitle(gameStrings_.SendSuggestionPopupTitle);
  popupUIHandler_.SetMessage(gameStrings_.SendSuggestionPopupSubTitle + "\n" + gameStrings_.SendSuggestionPopupMessage);
  popupUIHandler_.SetPositiveButtonText(gameStrings_.SendSuggestionPopupYes);
  popupUIHandler_.SetEmailInputPlaceHolder(gameStrings_.SendSuggestionPopupEmailPlaceHolder);
  popupUIHandler_.SetSuggestionInputPlaceHolder(gameStrings_.SendSuggestionPopupSuggestionPlaceHolder);
  popupUIHandler_.SetEmailInputText("");
  popupUIHandler_.SetSuggestionInputText("");
  // An earlier showing may have left the button switched off by showLoader, or reading the
  // try-again text.
  popupUIHandler_.hideLoader(gameStrings_.SendSuggestionPopupYes);
  BindButtons(popupEvents_, NegativeBinding::None, CloseBinding::ClosePopup);
  BasePopup::ShowPopup();
  Fire(TriggerName::review_alerts_opened);
  if (screenID_ == ScreenID::MAIN) Fire(TriggerName::review_alerts_opened_sm);
}

void SendSuggestionPopup::HidePopup(std::string_view action) {
  reviewAlertService_.CancelSending();
  BasePopup::HidePopup();
  Fire(TriggerName::review_alerts_closed, {{TriggerParams::review_alerts_action, std::string(action)}});
  if (screenID_ == ScreenID::MAIN) Fire(TriggerName::review_alerts_closed_sm);
}

// Calling HidePopup() directly reports the same action but leaves the rating count as it was.
void SendSuggestionPopup::OnClosePopup() {
  HidePopup(ACTION_CLOSE);
  GameRating::ClearMatchEndOrMatchQuitScreenView();
}

void SendSuggestionPopup::OnPopupConfirm() {
  const std::string suggestion = popupUIHandler_.GetSuggestionInputText();
  // A blank suggestion ends here: the form stays open and unchanged, with no request and no
  // trigger.
  if (ReviewAlertService::IsBlank(suggestion)) return;
  const std::string email = popupUIHandler_.GetEmailInputText();
  popupUIHandler_.showLoader(gameStrings_.Loading);
  // Weakly held: a popup that is gone has been hidden, which ended the sending.
  std::weak_ptr<BasePopup> self = weak_from_this();
  reviewAlertService_.SendReview(
      email, suggestion,
      [self] {
        if (auto popup = self.lock()) static_cast<SendSuggestionPopup&>(*popup).OnReviewSent();
      },
      [self] {
        if (auto popup = self.lock()) static_cast<SendSuggestionPopup&>(*popup).OnReviewFailed();
      });
  Fire(TriggerName::click_review);
}

// The service has already let go of the request when it calls this, so the cancelling inside
// HidePopup finds nothing to stop.
void SendSuggestionPopup::OnReviewSent() {
  HidePopup(ACTION_SENT_REVIEW);
  GameRating::DoNotShowRatingPopupAgain();
}

void SendSuggestionPopup::OnReviewFailed() { popupUIHandler_.hideLoader(gameStrings_.TryAgain); }

}  // namespace klondike
