// The layers of the navigator's animator; the value is the layer's index. A
// full-screen transition plays the shown screen's state on SHOW_SCREEN and the
// hidden one's on HIDE_SCREEN; a layered transition uses the other two.
#pragma once

namespace klondike {

enum class ScreenAnimationLayer {
  SHOW_SCREEN = 0,
  HIDE_SCREEN = 1,
  SHOW_LAYERED_SCREEN = 2,
  HIDE_LAYERED_SCREEN = 3,
};

inline constexpr int LayerIndex(ScreenAnimationLayer layer) { return static_cast<int>(layer); }

}  // namespace klondike
