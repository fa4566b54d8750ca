// Builds the popup layouts in code, from the interface kit: the ok layout
// (title, message, one button), the yes/no layout (two buttons), the loading
// indicator and the debug panel, each with a close button and a shade that
// takes every tap behind it. Called once by ScreenRoot under its "Popups"
// object; the popup handler gets the layouts.
#pragma once

#include "screens/popups/PopupHandler.h"

namespace engine {
class Transform;
}

namespace klondike {

class IScreenSounds;

namespace ui {
class UiKit;
}

class PopupLayoutBuilder {
 public:
  // Names of the layout objects and of their parts that tests and tools find them by.
  static constexpr const char* OK_LAYOUT = "OkPopup";
  static constexpr const char* YES_NO_LAYOUT = "YesNoPopup";
  static constexpr const char* LOADING_LAYOUT = "LoadingPopup";
  static constexpr const char* DEBUG_LAYOUT = "DebugPopup";
  static constexpr const char* POSITIVE_BUTTON = "PositiveButton";
  static constexpr const char* NEGATIVE_BUTTON = "NegativeButton";
  static constexpr const char* CLOSE_BUTTON = "CloseButton";
  static constexpr const char* SHADE = "Shade";

  static PopupLayouts Build(ui::UiKit& kit, engine::Transform& parent, PopupHandler& handler, IScreenSounds& sounds);
};

}  // namespace klondike
