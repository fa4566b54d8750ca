#include "screens/popups/NoMoreTipsPopup.h"

#include "host/TriggerName.h"
#include "screens/popups/detail/PopupParts.h"

namespace klondike {

NoMoreTipsPopup::NoMoreTipsPopup(engine::GameObject& popup)
    : BasePopup(popup), popupUIHandler_(detail::UIHandlerOf(popup)), popupEvents_(detail::EventsOf(popup)) {}

void NoMoreTipsPopup::ShowPopup() {
  popupUIHandler_.SetTitle(gameStrings_.WarningPopupTitle);
  popupUIHandler_.SetMessage(gameStrings_.NoMoreTipsPopupMessage);
  popupUIHandler_.SetPositiveButtonText(gameStrings_.Ok);
  BindButtons(popupEvents_, NegativeBinding::None, CloseBinding::Hide);
  Fire(TriggerName::no_tip_popup_opened);
  BasePopup::ShowPopup();
}

void NoMoreTipsPopup::HidePopup() {
  BasePopup::HidePopup();
  Fire(TriggerName::no_tip_popup_closed);
}

}  // namespace klondike
