// Switches for test builds only. The match handler reads them in test builds.
#pragma once

namespace klondike {

struct GameDebug {
  // Shows the auto-complete button whatever the table holds.
  static inline bool AlwaysAutoCompletable = false;
};

}  // namespace klondike
