// The results of the match just won: this match's movements, time, score and
// bonus, its tools, and the best game as the statistics held it before this
// victory. Made by the match handler's end routine; read by the statistics
// and the end-game screen.
#pragma once

#include <string>

#include "persistence/Stats.h"

namespace klondike {

struct MatchResults {
  int BestGameMovements = 0;
  int CurrentMovements = 0;
  std::string BestGameTime = Stats::NO_TIME;
  std::string CurrentTime = Stats::NO_TIME;
  int BestGameScore = 0;
  // Without the time bonus.
  int CurrentScore = 0;
  int TotalTips = 0;
  int TotalMagicWands = 0;
  int TotalUndos = 0;
  int TimeBasedBonus = 0;

  bool operator==(const MatchResults&) const = default;
  // Stops at the ends of the int range rather than wrapping.
  int TotalScore() const;
  // One line per field, each opened by a line break (for the log).
  std::string ToString() const;
};

}  // namespace klondike
