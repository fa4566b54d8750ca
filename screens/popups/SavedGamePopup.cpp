#include "screens/popups/SavedGamePopup.h"

#include "host/TriggerName.h"
#include "screens/popups/detail/PopupParts.h"

namespace klondike {

SavedGamePopup::SavedGamePopup(engine::GameObject& popup)
    : BasePopup(popup), popupUIHandler_(detail::UIHandlerOf(popup)), popupEvents_(detail::EventsOf(popup)) {}

void SavedGamePopup::ShowPopup() {
  popupUIHandler_.SetTitle(gameStrings_.SavedGamePopupTitle);
  popupUIHandler_.SetMessage(gameStrings_.SavedGamePopupMessage);
  popupUIHandler_.SetPositiveButtonText(gameStrings_.Yes);
  popupUIHandler_.SetNegativeButtonText(gameStrings_.No);
  BindButtons(popupEvents_, NegativeBinding::Deny, CloseBinding::ClosePopup);
  BasePopup::ShowPopup();
  Fire(TriggerName::game_saved_screen_opened);
}

void SavedGamePopup::HidePopup() {
  BasePopup::HidePopup();
  Fire(TriggerName::game_saved_screen_closed);
}

void SavedGamePopup::OnClosePopup() {
  HidePopup();
  Fire(TriggerName::game_saved_screen_closed_sm);
}

}  // namespace klondike
