#include "host/DeviceScreen.h"

namespace Pravik::Relvane::Internal {
namespace {

struct ScreenState {
  ScreenOrientation kept = ScreenOrientation::Portrait;
  DeviceScreen::Getter getter;
  DeviceScreen::Setter setter;
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

}  // namespace

std::string_view ScreenOrientationName(ScreenOrientation orientation) {
  switch (orientation) {
    case ScreenOrientation::Portrait: return "Portrait";
    case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
    case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
    case ScreenOrientation::LandscapeRight: return "LandscapeRight";
    case ScreenOrientation::AutoRotation: return "AutoRotation";
  }
  return "Unknown";
}

ScreenOrientation DeviceScreen::Orientation() {
  ScreenState& state = State();
  return state.getter ? state.getter() : state.kept;
}

void DeviceScreen::SetOrientation(ScreenOrientation orientation) {
  ScreenState& state = State();
  state.kept = orientation;
  if (state.setter) state.setter(orientation);
}

void DeviceScreen::UseBackend(Getter getter, Setter setter) {
  ScreenState& state = State();
  state.getter = std::move(getter);
  state.setter = std::move(setter);
}

}  // namespace Pravik::Relvane::Internal
