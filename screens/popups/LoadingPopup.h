// The loading indicator (waiting for the host's privacy centre): a message and
// a turning ring, no buttons; a tap on the shade hides it. Made by the popup
// handler's SetLoadingVisibility over its loading layout.
#pragma once

#include "screens/popups/BasePopup.h"

namespace klondike {

class LoadingPopup : public BasePopup {
 public:
  // Writes the loading text into the layout.
  explicit LoadingPopup(engine::GameObject& popup);
};

}  // namespace klondike
