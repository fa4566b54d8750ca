#include "persistence/StatsHandler.h"

#include <limits>

#include "persistence/Preferences.h"
#include "persistence/TimeUtils.h"

namespace klondike {

namespace {

// A stored counter may hold any integer: a negative one (only damage writes
// it) counts from 0, and a full one stays full rather than wrapping.
void CountOneMore(int& count) {
  if (count < 0) count = 0;
  if (count < std::numeric_limits<int>::max()) ++count;
}

}  // namespace

Stats StatsHandler::GetStats() { return Preferences::GetStats(); }

void StatsHandler::SaveVictory(const MatchResults& matchResults) {
  Preferences::SaveStats(WithVictory(Preferences::GetStats(), matchResults));
}

void StatsHandler::ClearStats() { Preferences::SaveStats(Stats{}); }

Stats StatsHandler::WithVictory(Stats stats, const MatchResults& matchResults) {
  CountOneMore(stats.Victories);

  TimeSpan matchTime = TimeUtils::StringToTime(matchResults.CurrentTime);
  TimeSpan bestTime = TimeUtils::StringToTime(stats.BestTime);
  // A tie keeps the old text.
  if (bestTime == TimeSpan::zero() || bestTime > matchTime) stats.BestTime = matchResults.CurrentTime;

  // The total is written with its days, so it keeps counting past 24 hours.
  TimeSpan total = TimeUtils::StringToTime(stats.TotalTime) + matchTime;
  stats.TotalTime = TimeUtils::TotalTimeToString(total);
  stats.AverageTime = TimeUtils::TimeToString(total / stats.Victories);

  if (stats.FewestMovements == 0 || matchResults.CurrentMovements < stats.FewestMovements) {
    stats.FewestMovements = matchResults.CurrentMovements;
  }

  int finalScore = matchResults.TotalScore();
  if (finalScore > stats.BestGameScore) {
    stats.BestGameScore = finalScore;
    stats.BestGameMovements = matchResults.CurrentMovements;
    stats.BestGameTime = matchResults.CurrentTime;
  }

  if (matchResults.TotalTips == 0) CountOneMore(stats.VictoriesWithoutTip);
  if (matchResults.TotalMagicWands == 0) CountOneMore(stats.VictoriesWithoutMagicWand);
  if (matchResults.TotalUndos == 0) CountOneMore(stats.VictoriesWithoutUndo);
  return stats;
}

}  // namespace klondike
