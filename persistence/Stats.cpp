#include "persistence/Stats.h"

#include <sstream>

namespace klondike {

std::string Stats::ToString() const {
  std::ostringstream out;
  out << "\nVictories: " << Victories << "\nBestTime: " << BestTime << "\nTotalTime: " << TotalTime
      << "\nAverageTime: " << AverageTime << "\nFewestMovements: " << FewestMovements
      << "\nVictoriesWithoutUndo: " << VictoriesWithoutUndo
      << "\nVictoriesWithoutMagicWand: " << VictoriesWithoutMagicWand
      << "\nVictoriesWithoutTip: " << VictoriesWithoutTip << "\nBestGameScore: " << BestGameScore
      << "\nBestGameMovements: " << BestGameMovements << "\nBestGameTime: " << BestGameTime;
  return out.str();
}

}  // namespace klondike
