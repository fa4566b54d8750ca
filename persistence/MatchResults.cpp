#include "persistence/MatchResults.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

namespace klondike {

int MatchResults::TotalScore() const {
  const std::int64_t total = std::int64_t{CurrentScore} + TimeBasedBonus;
  return static_cast<int>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
}

std::string MatchResults::ToString() const {
  std::ostringstream out;
  out << "\nBestGameMovements: " << BestGameMovements << "\nCurrentMovements: " << CurrentMovements
      << "\nBestGameTime: " << BestGameTime << "\nCurrentTime: " << CurrentTime
      << "\nBestGameScore: " << BestGameScore << "\nCurrentScore: " << CurrentScore
      << "\nTotalTips: " << TotalTips << "\nTotalMagicWands: " << TotalMagicWands << "\nTotalUndos: " << TotalUndos
      << "\nTimeBasedBonus: " << TimeBasedBonus;
  return out.str();
}

}  // namespace klondike
