#include "screens/popups/AutoCompletePopup.h"

#include "host/TriggerName.h"
#include "screens/popups/detail/PopupParts.h"

namespace klondike {

AutoCompletePopup::AutoCompletePopup(engine::GameObject& popup)
    : BasePopup(popup), popupUIHandler_(detail::UIHandlerOf(popup)), popupEvents_(detail::EventsOf(popup)) {}

void AutoCompletePopup::ShowPopup() {
  popupUIHandler_.SetTitle(gameStrings_.AutoCompletePopupTitle);
  popupUIHandler_.SetMessage(gameStrings_.AutoCompletePopupMessage);
  popupUIHandler_.SetPositiveButtonText(gameStrings_.Yes);
  popupUIHandler_.SetNegativeButtonText(gameStrings_.No);
  BindButtons(popupEvents_, NegativeBinding::Deny, CloseBinding::Deny);
  Fire(TriggerName::auto_complete_screen_opened);
  BasePopup::ShowPopup();
}

void AutoCompletePopup::HidePopup() {
  BasePopup::HidePopup();
  Fire(TriggerName::auto_complete_screen_closed);
}

void AutoCompletePopup::OnPopupBackgroundClick() { popupEvents_.OnCloseButtonClick(); }

}  // namespace klondike
