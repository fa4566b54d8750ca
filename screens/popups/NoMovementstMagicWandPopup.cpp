#include "screens/popups/NoMovementstMagicWandPopup.h"

#include "host/TriggerName.h"
#include "screens/popups/detail/PopupParts.h"

namespace klondike {

NoMovementstMagicWandPopup::NoMovementstMagicWandPopup(engine::GameObject& popup)
    : BasePopup(popup), popupUIHandler_(detail::UIHandlerOf(popup)), popupEvents_(detail::EventsOf(popup)) {}

void NoMovementstMagicWandPopup::ShowPopup() {
  popupUIHandler_.SetTitle(gameStrings_.WarningPopupTitle);
  popupUIHandler_.SetMessage(gameStrings_.NoMoreMovementsLeftMagicWandPopupMessage);
  popupUIHandler_.SetPositiveButtonText(gameStrings_.Ok);
  BindButtons(popupEvents_, NegativeBinding::None, CloseBinding::Hide);
  Fire(TriggerName::magic_wand_no_movements_popup_opened);
  BasePopup::ShowPopup();
}

void NoMovementstMagicWandPopup::HidePopup() {
  BasePopup::HidePopup();
  Fire(TriggerName::magic_wand_no_movements_popup_closed);
}

}  // namespace klondike
