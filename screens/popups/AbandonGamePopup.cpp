#include "screens/popups/AbandonGamePopup.h"

#include "host/TriggerName.h"
#include "host/TriggerParams.h"
#include "screens/IRatingPrompt.h"
#include "screens/ScreenNavigator.h"
#include "screens/popups/PopupHandler.h"
#include "screens/popups/detail/PopupParts.h"

namespace klondike {

AbandonGamePopup::AbandonGamePopup(engine::GameObject& popup, ScreenNavigator& screenNavigator, ScreenID screenID,
                                   PopupHandler& popupHandler)
    : BasePopup(popup),
      popupUIHandler_(detail::UIHandlerOf(popup)),
      popupEvents_(detail::EventsOf(popup)),
      screenNavigator_(screenNavigator),
      popupHandler_(popupHandler),
      screenID_(screenID) {}

void AbandonGamePopup::ShowPopup() {
  popupUIHandler_.SetTitle(gameStrings_.AbandonGamePopupTitle);
  popupUIHandler_.SetMessage(gameStrings_.AbandonGamePopupMessage);
  popupUIHandler_.SetPositiveButtonText(gameStrings_.AbandonGamePopupConfirmButton);
  popupUIHandler_.SetNegativeButtonText(gameStrings_.AbandonGamePopupDenyButton);
  BindButtons(popupEvents_, NegativeBinding::Deny, CloseBinding::Hide);
  BasePopup::ShowPopup();
  // "GAME" whichever screen asked.
  Fire(TriggerName::leave_screen_opened, {{TriggerParams::screen, std::string(ScreenIDName(ScreenID::GAME))}});
  if (screenID_ == ScreenID::GAME) Fire(TriggerName::leave_screen_opened_sm);
}

void AbandonGamePopup::HidePopup() {
  BasePopup::HidePopup();
  Fire(TriggerName::leave_screen_closed);
  if (screenID_ == ScreenID::GAME) Fire(TriggerName::leave_screen_closed_sm);
}

void AbandonGamePopup::OnPopupConfirm() {
  HidePopup();
  if (std::function<void()> action = onPopupConfirm_) action();
  Fire(TriggerName::game_screen_disappear);
  screenNavigator_.SetAnimationEndListener([handler = popupHandler_.WeakSelf<PopupHandler>()] {
    if (auto popups = handler.lock()) popups->RatingPrompt().ShowRatingPopupIfNeeds(*popups, ScreenID::MAIN);
  });
  screenNavigator_.StartScreenTransition(ScreenID::GAME, ScreenID::MAIN);
}

}  // namespace klondike
