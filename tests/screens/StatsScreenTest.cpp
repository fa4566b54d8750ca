// The statistics screen as a player uses it: opened from the main screen's
// button, every field of the stored statistics (negative numbers, a total
// past a day), a fresh reading at every opening, the reset behind its
// question, the close button and the back key.
#include <gtest/gtest.h>

#include "ScreensTestSupport.h"
#include "engine/ui/Text.h"
#include "persistence/Preferences.h"
#include "screens/popups/PopupLayoutBuilder.h"

namespace screens_test {
namespace {

using klondike::PopupLayoutBuilder;
using klondike::Preferences;
using klondike::ScreenID;
using klondike::Stats;
using klondike::StatsScreenBuilder;

// The rows as the screen lays them out, each named after its text's key.
const char* const kRows[] = {"Victories",
                             "BestTime",
                             "TotalTime",
                             "AverageTime",
                             "FewestMovements",
                             "VictoriesWithoutUndo",
                             "VictoriesWithoutMagicWand",
                             "VictoriesWithoutTip",
                             "BestScore"};

class StatsScreenTest : public InterfaceFixture {
 protected:
  void Start() {
    BuildInterface();
    ReachMainScreen();
  }
  void Open() {
    Tap("StatsButton");
    RunFor(0.5f);
    ASSERT_TRUE(Screen(ScreenID::STATS).ActiveSelf());
  }
  std::string Value(const std::string& row) { return TextOf(Get(row, &Get(row + "Row"))); }
  std::string Label(const std::string& row) { return TextOf(Get(row + "Label", &Get(row + "Row"))); }
  static std::string TextOf(engine::GameObject& object) { return object.GetComponent<engine::Text>()->GetText(); }
  std::vector<std::string> Values() {
    std::vector<std::string> values;
    for (const char* row : kRows) values.push_back(Value(row));
    return values;
  }
  engine::GameObject& StatsButton(const char* name) { return Get(name, &Screen(ScreenID::STATS)); }
  void TapInPopup(const char* button) { Tap(button, &Layout(PopupLayoutBuilder::YES_NO_LAYOUT)); }

  static Stats Played() {
    Stats stats;
    stats.Victories = 12;
    stats.BestTime = "02:41";
    // A total past a day is stored with its days, and read as hours.
    stats.TotalTime = "1:02:03:04";
    stats.AverageTime = "02:10:15";
    stats.BestGameScore = -36;  // Vegas scoring can leave the best game below zero
    stats.BestGameMovements = 140;
    stats.BestGameTime = "03:03";
    stats.FewestMovements = 97;
    stats.VictoriesWithoutUndo = 5;
    stats.VictoriesWithoutMagicWand = 7;
    stats.VictoriesWithoutTip = 11;
    return stats;
  }
  const std::vector<std::string> kPlayed{"12", "02:41", "26:03:04", "02:10:15", "97", "5", "7", "11", "-36"};
  const std::vector<std::string> kFresh{"0", "--:--", "--:--", "--:--", "0", "0", "0", "0", "0"};
};

TEST_F(StatsScreenTest, EveryFieldShowsTheStoredStatisticsUnderItsLabel) {
  Preferences::SaveStats(Played());
  Start();
  Open();
  EXPECT_EQ(Values(), kPlayed);
  for (const char* row : kRows) EXPECT_EQ(Label(row), row);
  EXPECT_EQ(TextOf(Get("StatsTitle")), "Stats");
  EXPECT_EQ(TextOf(Get("Label", &StatsButton(StatsScreenBuilder::RESET_BUTTON))), "ResetStats");
}

TEST_F(StatsScreenTest, AnEmptyStoreShowsZeroCountersAndNoTimes) {
  Start();
  Open();
  EXPECT_EQ(Values(), kFresh);
}

TEST_F(StatsScreenTest, TheCloseButtonGoesBackToTheMainScreenAndTheNextOpeningReadsTheStoreAgain) {
  Start();
  Open();
  const int layered = sounds_.layered;
  MarkHostLines();
  Tap(StatsButton(StatsScreenBuilder::CLOSE_BUTTON));
  EXPECT_EQ(HostLinesSinceMark(), (std::vector<std::string>{"stats_screen_closed", "home_screen_opened"}));
  EXPECT_EQ(sounds_.layered, layered + 1);
  EXPECT_EQ(sounds_.clicks, 0);
  RunFor(0.5f);
  EXPECT_FALSE(Screen(ScreenID::STATS).ActiveSelf());
  EXPECT_EQ(Navigator().CurrentScreen(), ScreenID::MAIN);

  // A victory meanwhile: the screen shows it when it opens again.
  Preferences::SaveStats(Played());
  WaitOutTheGate();
  Open();
  EXPECT_EQ(Values(), kPlayed);
}

TEST_F(StatsScreenTest, TheBackKeyClosesTheScreenAsTheCloseButtonDoes) {
  Start();
  Open();
  WaitOutTheGate();
  MarkHostLines();
  Back();
  EXPECT_EQ(HostLinesSinceMark(), (std::vector<std::string>{"stats_screen_closed", "home_screen_opened"}));
  RunFor(0.5f);
  EXPECT_FALSE(Screen(ScreenID::STATS).ActiveSelf());
  EXPECT_TRUE(Screen(ScreenID::MAIN).ActiveSelf());
  EXPECT_FALSE(Popups().IsPopupVisible()) << "the main screen's back key (the quit question) was not reached";
}

TEST_F(StatsScreenTest, ResetAsksFirstAndOnYesShowsFreshStatisticsAtOnce) {
  Preferences::SaveStats(Played());
  Start();
  Open();
  Tap(StatsButton(StatsScreenBuilder::RESET_BUTTON));
  ASSERT_TRUE(Popups().IsPopupVisible());
  WaitOutTheGate();
  TapInPopup(PopupLayoutBuilder::NEGATIVE_BUTTON);
  RunFor(0.5f);
  EXPECT_FALSE(Popups().IsPopupVisible());
  EXPECT_EQ(Preferences::GetStats().Victories, 12) << "no keeps them";
  EXPECT_EQ(Values(), kPlayed);

  Tap(StatsButton(StatsScreenBuilder::RESET_BUTTON));
  WaitOutTheGate();
  MarkHostLines();
  TapInPopup(PopupLayoutBuilder::POSITIVE_BUTTON);
  const auto lines = HostLinesSinceMark();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "reset_stats"), lines.end());
  EXPECT_EQ(Preferences::GetStats(), Stats{});
  EXPECT_EQ(Values(), kFresh) << "without reopening the screen";
  RunFor(0.5f);
  EXPECT_TRUE(Screen(ScreenID::STATS).ActiveSelf());
}

TEST_F(StatsScreenTest, TheBackKeyAnswersTheResetQuestionBeforeItClosesTheScreen) {
  Preferences::SaveStats(Played());
  Start();
  Open();
  Tap(StatsButton(StatsScreenBuilder::RESET_BUTTON));
  WaitOutTheGate();
  Back();
  RunFor(0.5f);
  EXPECT_FALSE(Popups().IsPopupVisible());
  EXPECT_TRUE(Screen(ScreenID::STATS).ActiveSelf());
  EXPECT_EQ(Preferences::GetStats().Victories, 12);
}

}  // namespace
}  // namespace screens_test
