#include "screens/popups/LoadingPopup.h"

#include "screens/popups/detail/PopupParts.h"

namespace klondike {

LoadingPopup::LoadingPopup(engine::GameObject& popup) : BasePopup(popup) {
  detail::UIHandlerOf(popup).SetMessage(gameStrings_.Loading);
}

}  // namespace klondike
