/*
 * Fills the rating layout, binds its buttons and turns each answer into its lasting effect. The
 * three answers go through HidePopup(action), which hides the layout first and reports the action
 * last. Yes and close write to GameRating here; a no leaves it alone and hands over to the
 * feedback form, whose sending or closing then writes there.
 */
#include "feedback/GameRatingPopup.h"

#include "engine/platform/InAppBrowser.h"
#include "feedback/GameRating.h"
#include "host/TriggerName.h"
#include "host/TriggerParams.h"
#include "screens/popups/PopupHandler.h"
#include "screens/popups/detail/PopupParts.h"
#include "settings/URL.h"

namespace klondike {

GameRatingPopup::GameRatingPopup(engine::GameObject& popup, PopupHandler& popupHandler, ScreenID screenID,
                                 engine::InAppBrowser& browser)
    : BasePopup(popup),
      popupUIHandler_(detail::UIHandlerOf(popup)),
      popupEvents_(detail::EventsOf(popup)),
      popupHandler_(popupHandler),
      screenID_(screenID),
      browser_(browser) {}

void GameRatingPopup::ShowPopup() {
  popupUIHandler_.SetTitle(gameStrings_.GameRatingPopupTitle + "\n" + gameStrings_.GameRatingPopupSubTitle);
  popupUIHandler_.SetPositiveButtonText(gameStrings_.GameRatingPopupYes);
  popupUIHandler_.SetNegativeButtonText(gameStrings_.GameRatingPopupNo);
  BindButtons(popupEvents_, NegativeBinding::Deny, CloseBinding::ClosePopup);
  BasePopup::ShowPopup();
  Fire(TriggerName::rate_box_opened);
  if (screenID_ == ScreenID::MAIN) Fire(TriggerName::rate_box_opened_sm);
}

// After a no on the main screen the feedback form opens and rate_box_closed_sm is not fired;
// rate_box_closed goes out whatever the action.
void GameRatingPopup::HidePopup(std::string_view action) {
  BasePopup::HidePopup();
  if (action == ACTION_REVIEW) {
    popupHandler_.ShowSendSuggestionPopup(screenID_);
  } else if (screenID_ == ScreenID::MAIN) {
    Fire(TriggerName::rate_box_closed_sm);
  }
  Fire(TriggerName::rate_box_closed, {{TriggerParams::rate_box_action, std::string(action)}});
}

// A plain HidePopup() reports the same action but leaves the count as it was; this path also
// clears it.
void GameRatingPopup::OnClosePopup() {
  HidePopup(ACTION_CLOSE);
  GameRating::ClearMatchEndOrMatchQuitScreenView();
}

void GameRatingPopup::OnPopupConfirm() {
  HidePopup(ACTION_RATE);
  browser_.OpenAddress(std::string(URL::SOLITAIRE_STORE_LINK));
  GameRating::DoNotShowRatingPopupAgain();
  Fire(TriggerName::click_rate);
}

void GameRatingPopup::OnPopupDeny() { HidePopup(ACTION_REVIEW); }

}  // namespace klondike
