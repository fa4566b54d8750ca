// The lifetime statistics over all won matches, stored under "STATS". Times
// are short texts ("03:07"); "--:--" is a time not yet known. Updated by the
// statistics handler, shown by the statistics screen.
#pragma once

#include <string>

#include "engine/json/JsonRecord.h"

namespace klondike {

struct Stats {
  static constexpr const char* NO_TIME = "--:--";

  int Victories = 0;
  std::string BestTime = NO_TIME;
  std::string TotalTime = NO_TIME;
  std::string AverageTime = NO_TIME;
  int BestGameScore = 0;
  int BestGameMovements = 0;
  std::string BestGameTime = NO_TIME;
  int FewestMovements = 0;
  int VictoriesWithoutUndo = 0;
  int VictoriesWithoutMagicWand = 0;
  int VictoriesWithoutTip = 0;

  bool operator==(const Stats&) const = default;
  // One line per field, each opened by a line break (for the log).
  std::string ToString() const;
};
JSON_RECORD(Stats, Victories, BestTime, TotalTime, AverageTime, BestGameScore, BestGameMovements, BestGameTime,
            FewestMovements, VictoriesWithoutUndo, VictoriesWithoutMagicWand, VictoriesWithoutTip)

}  // namespace klondike
