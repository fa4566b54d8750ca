// Builds the statistics screen into its place under the screen root:
//
//   a shade over the main screen, taking every touch
//   the panel:  the title on its header, the close button at its end
//               nine rows, each a label and its value (victories, the three
//               times, fewest moves, the three kinds of clean win, best score)
//               the reset button
//
// The panel is centred and fits from 3:4 tablets to 9:21 phones; right to
// left the rows and the close button are mirrored. Called once by the
// composition root among the interface's builders, before ScreenRoot::Finish.
#pragma once

#include "screens/stats/StatsScreenEvents.h"

namespace klondike {

class ScreenRoot;

class StatsScreenBuilder {
 public:
  static constexpr const char* CLOSE_BUTTON = "CloseButton";
  static constexpr const char* RESET_BUTTON = "ResetStatsButton";

  static StatsScreenEvents& Build(ScreenRoot& root);
};

}  // namespace klondike
