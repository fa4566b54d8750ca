// Builds the custom controls from the interface kit's pictures: the on/off
// switch with its knob and touch area. Used by the main screen, the debug
// popup and the configuration screen.
#pragma once

#include <string>

#include "screens/ui/UiRect.h"

namespace engine {
class Transform;
}

namespace klondike {

class CustomToggle;

namespace ui {
class UiKit;
}

class ControlFactory {
 public:
  // A switch of the track's size (150 x 84) centred where `place` says; off
  // until its screen sets it.
  static CustomToggle& Toggle(ui::UiKit& kit, engine::Transform& parent, std::string name, const ui::UiRect& place);
};

}  // namespace klondike
