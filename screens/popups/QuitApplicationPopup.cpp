#include "screens/popups/QuitApplicationPopup.h"

#include "engine/platform/QuitService.h"
#include "host/TriggerName.h"
#include "screens/popups/detail/PopupParts.h"

namespace klondike {

QuitApplicationPopup::QuitApplicationPopup(engine::GameObject& popup, engine::QuitService& quit)
    : BasePopup(popup),
      popupUIHandler_(detail::UIHandlerOf(popup)),
      popupEvents_(detail::EventsOf(popup)),
      quit_(quit) {}

void QuitApplicationPopup::ShowPopup() {
  popupUIHandler_.SetTitle(gameStrings_.QuitApplicationPopupTitle);
  popupUIHandler_.SetMessage(gameStrings_.QuitApplicationPopupMessage);
  popupUIHandler_.SetPositiveButtonText(gameStrings_.Yes);
  popupUIHandler_.SetNegativeButtonText(gameStrings_.No);
  BindButtons(popupEvents_, NegativeBinding::Deny, CloseBinding::Hide);
  Fire(TriggerName::quit_application_screen_opened);
  BasePopup::ShowPopup();
}

void QuitApplicationPopup::HidePopup() {
  BasePopup::HidePopup();
  Fire(TriggerName::quit_application_screen_closed);
}

void QuitApplicationPopup::OnPopupConfirm() {
  HidePopup();
  if (std::function<void()> action = onPopupConfirm_) action();
  quit_.Quit();
}

}  // namespace klondike
