#include "screens/popups/RestartGamePopup.h"

#include "screens/popups/detail/PopupParts.h"

namespace klondike {

RestartGamePopup::RestartGamePopup(engine::GameObject& popup)
    : BasePopup(popup), popupUIHandler_(detail::UIHandlerOf(popup)), popupEvents_(detail::EventsOf(popup)) {}

void RestartGamePopup::ShowPopup() {
  popupUIHandler_.SetTitle(gameStrings_.RestartGamePopupTitle);
  popupUIHandler_.SetMessage(gameStrings_.RestartGamePopupMessage);
  popupUIHandler_.SetPositiveButtonText(gameStrings_.Yes);
  popupUIHandler_.SetNegativeButtonText(gameStrings_.No);
  BindButtons(popupEvents_, NegativeBinding::Deny, CloseBinding::Hide);
  BasePopup::ShowPopup();
}

}  // namespace klondike
