#include <gtest/gtest.h>

#include "persistence/PreferenceKeys.h"
#include "persistence/StatsHandler.h"
#include "persistence/TimeUtils.h"
#include "tests/persistence/StoreFixture.h"

using namespace klondike;

namespace {

MatchResults Won(const char* time, int movements, int score, int bonus = 0) {
  MatchResults results;
  results.CurrentTime = time;
  results.CurrentMovements = movements;
  results.CurrentScore = score;
  results.TimeBasedBonus = bonus;
  return results;
}

using StatsHandlerTest = StoreFixture;

TEST_F(StatsHandlerTest, FirstVictoryFromTheDefaultsSetsEveryTimeAndTheBestGame) {
  StatsHandler::SaveVictory(Won("03:07", 120, 300, 400));
  Stats stats = StatsHandler::GetStats();
  EXPECT_EQ(stats.Victories, 1);
  EXPECT_EQ(stats.BestTime, "03:07");
  EXPECT_EQ(stats.TotalTime, "03:07");
  EXPECT_EQ(stats.AverageTime, "03:07");
  EXPECT_EQ(stats.FewestMovements, 120);
  EXPECT_EQ(stats.BestGameScore, 700);
  EXPECT_EQ(stats.BestGameMovements, 120);
  EXPECT_EQ(stats.BestGameTime, "03:07");
  EXPECT_EQ(stats.VictoriesWithoutTip, 1);
  EXPECT_EQ(stats.VictoriesWithoutMagicWand, 1);
  EXPECT_EQ(stats.VictoriesWithoutUndo, 1);
}

TEST_F(StatsHandlerTest, AFinalScoreOfZeroLeavesTheBestGameUnset) {
  StatsHandler::SaveVictory(Won("03:07", 120, -52, 52));
  Stats stats = StatsHandler::GetStats();
  EXPECT_EQ(stats.BestGameScore, 0);
  EXPECT_EQ(stats.BestGameTime, "--:--");
  EXPECT_EQ(stats.BestGameMovements, 0);
}

TEST_F(StatsHandlerTest, TwoVictoriesAddUpAndTheAverageCutsTheHalfSecond) {
  StatsHandler::SaveVictory(Won("03:00", 90, 500));
  StatsHandler::SaveVictory(Won("04:01", 80, 400));
  Stats stats = StatsHandler::GetStats();
  EXPECT_EQ(stats.TotalTime, "07:01");
  EXPECT_EQ(stats.AverageTime, "03:30");
  EXPECT_EQ(stats.BestTime, "03:00");
  EXPECT_EQ(stats.FewestMovements, 80);
  // The higher score stays the best game, with its own movements and time.
  EXPECT_EQ(stats.BestGameScore, 500);
  EXPECT_EQ(stats.BestGameMovements, 90);
  EXPECT_EQ(stats.BestGameTime, "03:00");
}

TEST_F(StatsHandlerTest, TiesKeepTheOldRecords) {
  StatsHandler::SaveVictory(Won("3:00", 90, 500));
  StatsHandler::SaveVictory(Won("03:00", 95, 500));
  Stats stats = StatsHandler::GetStats();
  EXPECT_EQ(stats.BestTime, "3:00");
  EXPECT_EQ(stats.BestGameMovements, 90);
}

TEST_F(StatsHandlerTest, ToolsUsedCountOnlyAgainstTheirOwnRecord) {
  MatchResults results = Won("03:00", 90, 500);
  results.TotalTips = 2;
  results.TotalUndos = 1;
  StatsHandler::SaveVictory(results);
  Stats stats = StatsHandler::GetStats();
  EXPECT_EQ(stats.VictoriesWithoutTip, 0);
  EXPECT_EQ(stats.VictoriesWithoutUndo, 0);
  EXPECT_EQ(stats.VictoriesWithoutMagicWand, 1);
}

TEST_F(StatsHandlerTest, TotalsPastADayAreNotLost) {
  // 23:00:00 already won, then a 2-hour match: the total is 25 hours.
  Stats before;
  before.Victories = 1;
  before.BestTime = before.TotalTime = before.AverageTime = "23:00:00";
  engine::PlayerPrefs::SetString(PreferenceKeys::STATS, engine::ToJson(before));
  StatsHandler::SaveVictory(Won("02:00:00", 100, 10));
  StatsHandler::SaveVictory(Won("01:00:00", 100, 10));
  Stats stats = StatsHandler::GetStats();
  EXPECT_EQ(TimeUtils::StringToTime(stats.TotalTime), std::chrono::hours(26));
  EXPECT_EQ(TimeUtils::TimeTextForDisplay(stats.TotalTime), "26:00:00");
  EXPECT_EQ(stats.AverageTime, "08:40:00");
}

// Stored counters at the ends of their range, which only damage writes: a
// victory neither divides by zero nor wraps a count or the best score.
TEST_F(StatsHandlerTest, DamagedCountersAtTheEndsOfTheirRangeTakeAVictory) {
  struct Case {
    const char* stored;
    int victories;
    int withoutTip;
  };
  for (const Case& c : {Case{R"({"Victories":-1,"VictoriesWithoutTip":-7})", 1, 1},
                        Case{R"({"Victories":2147483647,"VictoriesWithoutTip":2147483647})", 2147483647, 2147483647},
                        Case{R"({"Victories":-2147483648,"TotalTime":"999999999:23:59:59"})", 1, 1}}) {
    engine::PlayerPrefs::SetString(PreferenceKeys::STATS, c.stored);
    StatsHandler::SaveVictory(Won("03:00", 90, 2147483647, 600));
    const Stats stats = StatsHandler::GetStats();
    EXPECT_EQ(stats.Victories, c.victories) << c.stored;
    EXPECT_EQ(stats.VictoriesWithoutTip, c.withoutTip) << c.stored;
    EXPECT_EQ(stats.BestGameScore, 2147483647) << c.stored << ": the score and its bonus stop at the end";
    EXPECT_NE(stats.AverageTime, Stats::NO_TIME) << c.stored;
  }
}

TEST_F(StatsHandlerTest, ClearingGivesBackTheDefaults) {
  StatsHandler::SaveVictory(Won("03:00", 90, 500));
  StatsHandler::ClearStats();
  EXPECT_EQ(StatsHandler::GetStats(), Stats{});
  EXPECT_TRUE(engine::PlayerPrefs::HasKey(PreferenceKeys::STATS));
}

}  // namespace
