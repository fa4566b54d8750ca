// The screens of the interface. A screen's name is also the value of the
// analytics parameter "screen". It lives with the match, below the screens,
// because the match handler is told from which screen a match was started and
// names it in its triggers; the navigator, every screen and the popups use it.
#pragma once

#include <optional>
#include <string_view>

namespace klondike {

enum class ScreenID {
  NONE = 0,  // nothing to show or nothing to hide in a layered transition
  SPLASH = 1,
  MAIN = 2,
  CONFIG = 3,
  STATS = 4,
  GAME = 5,
  END_GAME = 6,
};

// "NONE", "SPLASH", ... "END_GAME"; "NONE" for a value outside the list.
std::string_view ScreenIDName(ScreenID screen);
std::optional<ScreenID> ScreenIDFromName(std::string_view name);

}  // namespace klondike
