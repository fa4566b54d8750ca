#include "screens/popups/StartNewGamePopup.h"

#include "screens/popups/detail/PopupParts.h"

namespace klondike {

StartNewGamePopup::StartNewGamePopup(engine::GameObject& popup)
    : BasePopup(popup), popupUIHandler_(detail::UIHandlerOf(popup)), popupEvents_(detail::EventsOf(popup)) {}

void StartNewGamePopup::ShowPopup() {
  popupUIHandler_.SetTitle(gameStrings_.StartNewGamePopupTitle);
  popupUIHandler_.SetMessage(gameStrings_.StartNewGamePopupMessage);
  popupUIHandler_.SetPositiveButtonText(gameStrings_.Yes);
  popupUIHandler_.SetNegativeButtonText(gameStrings_.No);
  BindButtons(popupEvents_, NegativeBinding::Deny, CloseBinding::Hide);
  BasePopup::ShowPopup();
}

}  // namespace klondike
