#include "screens/popups/NoMoreMovementsToUndoPopup.h"

#include "host/TriggerName.h"
#include "screens/popups/detail/PopupParts.h"

namespace klondike {

NoMoreMovementsToUndoPopup::NoMoreMovementsToUndoPopup(engine::GameObject& popup)
    : BasePopup(popup), popupUIHandler_(detail::UIHandlerOf(popup)), popupEvents_(detail::EventsOf(popup)) {}

void NoMoreMovementsToUndoPopup::ShowPopup() {
  popupUIHandler_.SetTitle(gameStrings_.WarningPopupTitle);
  popupUIHandler_.SetMessage(gameStrings_.NoMoreMovementsToUndoPopupMessage);
  popupUIHandler_.SetPositiveButtonText(gameStrings_.Ok);
  BindButtons(popupEvents_, NegativeBinding::None, CloseBinding::Hide);
  Fire(TriggerName::undo_no_movements_popup_opened);
  BasePopup::ShowPopup();
}

void NoMoreMovementsToUndoPopup::HidePopup() {
  BasePopup::HidePopup();
  Fire(TriggerName::undo_no_movements_popup_closed);
}

}  // namespace klondike
