// The stored statistics ("STATS"): read as the statistics screen reads them,
// shown (every time text as the player reads it, the log's text form), and
// a victory added to them and stored, as the end of a won match does.
#include <cstddef>
#include <cstdint>

#include "engine/store/PreferenceStore.h"
#include "fuzz/FuzzSupport.h"
#include "persistence/MatchResults.h"
#include "persistence/PreferenceKeys.h"
#include "persistence/Preferences.h"
#include "persistence/StatsHandler.h"
#include "persistence/TimeUtils.h"

using namespace klondike;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Prepare();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::PlayerPrefs::DeleteAll();
  engine::PlayerPrefs::SetString(PreferenceKeys::STATS, fuzz::Text(data, size));
  const Stats stats = StatsHandler::GetStats();
  for (const std::string* time : {&stats.BestTime, &stats.TotalTime, &stats.AverageTime, &stats.BestGameTime}) {
    (void)TimeUtils::TimeTextForDisplay(*time);
  }
  (void)stats.ToString();
  MatchResults results;
  results.CurrentTime = "03:07";
  results.CurrentMovements = 120;
  results.CurrentScore = 640;
  results.TimeBasedBonus = 213;
  StatsHandler::SaveVictory(results);
  const Stats after = StatsHandler::GetStats();
  if (after != StatsHandler::WithVictory(stats, results)) fuzz::Fail("a victory stored does not read back");
  return 0;
}
