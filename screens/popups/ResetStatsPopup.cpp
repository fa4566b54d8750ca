#include "screens/popups/ResetStatsPopup.h"

#include "host/TriggerName.h"
#include "screens/popups/detail/PopupParts.h"

namespace klondike {

ResetStatsPopup::ResetStatsPopup(engine::GameObject& popup)
    : BasePopup(popup), popupUIHandler_(detail::UIHandlerOf(popup)), popupEvents_(detail::EventsOf(popup)) {}

void ResetStatsPopup::ShowPopup() {
  popupUIHandler_.SetTitle(gameStrings_.ResetStatsPopupTitle);
  popupUIHandler_.SetMessage(gameStrings_.ResetStatsPopupMessage);
  popupUIHandler_.SetPositiveButtonText(gameStrings_.Yes);
  popupUIHandler_.SetNegativeButtonText(gameStrings_.No);
  BindButtons(popupEvents_, NegativeBinding::Deny, CloseBinding::Hide);
  Fire(TriggerName::reset_stats_screen_opened);
  BasePopup::ShowPopup();
}

void ResetStatsPopup::HidePopup() {
  Fire(TriggerName::reset_stats_screen_closed);
  BasePopup::HidePopup();
}

}  // namespace klondike
