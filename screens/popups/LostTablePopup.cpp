#include "screens/popups/LostTablePopup.h"

#include "screens/popups/detail/PopupParts.h"

namespace klondike {

LostTablePopup::LostTablePopup(engine::GameObject& popup, int undoPresses)
    : BasePopup(popup),
      popupUIHandler_(detail::UIHandlerOf(popup)),
      popupEvents_(detail::EventsOf(popup)),
      undoPresses_(undoPresses) {}

std::string LostTablePopup::MessageFor(const GameStrings& strings, int undoPresses) {
  if (undoPresses <= 0) return strings.LostTablePopupMessage;
  std::string text = strings.LostTableUndoPopupMessage;
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(undoPresses));
  return text;
}

void LostTablePopup::ShowPopup() {
  popupUIHandler_.SetTitle(gameStrings_.WarningPopupTitle);
  popupUIHandler_.SetMessage(MessageFor(gameStrings_, undoPresses_));
  if (undoPresses_ > 0) {
    popupUIHandler_.SetPositiveButtonText(gameStrings_.Yes);
    popupUIHandler_.SetNegativeButtonText(gameStrings_.No);
    BindButtons(popupEvents_, NegativeBinding::Deny, CloseBinding::Hide);
  } else {
    popupUIHandler_.SetPositiveButtonText(gameStrings_.Ok);
    BindButtons(popupEvents_, NegativeBinding::None, CloseBinding::Hide);
  }
  BasePopup::ShowPopup();
}

}  // namespace klondike
