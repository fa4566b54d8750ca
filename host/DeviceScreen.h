// The screen orientation as the bridge sees it: read before a banner covers
// the game and restored after it. The platform layer plugs in the real
// device screen with UseBackend; until then the value is only kept here.
#pragma once

#include <functional>
#include <string_view>

namespace Pravik::Relvane::Internal {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

std::string_view ScreenOrientationName(ScreenOrientation orientation);

class DeviceScreen {
 public:
  static ScreenOrientation Orientation();
  static void SetOrientation(ScreenOrientation orientation);

  using Getter = std::function<ScreenOrientation()>;
  using Setter = std::function<void(ScreenOrientation)>;
  // Empty functions go back to the kept value.
  static void UseBackend(Getter getter, Setter setter);
};

}  // namespace Pravik::Relvane::Internal
