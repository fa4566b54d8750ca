// The screens played from outside as a person would, through an input script
// of taps and back presses on a 540 x 1110 window: from an empty data folder
// the splash leads to the main screen, settings and statistics open and
// close, a match is dealt and left (and stored), the next play asks about it
// and a new one is dealt instead, two cards are drawn and that match is left
// too, and the quit popup's yes ends the game by itself. The host's trigger
// file tells what happened, in order, and the store holds the last match.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/store/PreferenceStore.h"
#include "persistence/Preferences.h"

namespace {

namespace fs = std::filesystem;

// Window points of the 540 x 1110 layout (from the top left): the reference
// layout at half its size.
constexpr const char* kTour = R"(# main screen up at 2 s
at 2.5 tap 160 954      # settings
at 3.4 tap 475 107      # its close button
at 4.0 tap 270 954      # statistics
at 4.8 back
at 5.5 tap 270 643      # play: a new match, dealt by 11 s
at 11.5 back            # leave?
at 12.2 tap 372 650     # leave: the match is stored
at 13.1 tap 270 643     # play: the stored match is offered
at 13.7 screenshot SAVED
at 13.8 tap 167 650     # no: a new one, dealt by 19.5 s
at 20.0 tap 480 185     # two cards from the stock
at 20.7 tap 480 185
at 21.5 back            # leave?
at 22.2 tap 372 650     # leave
at 23.1 back            # quit?
at 23.8 tap 372 650     # yes
)";

class ScreensTourTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("klondike-tour-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::vector<std::string> Triggers() const {
    std::vector<std::string> names;
    std::ifstream in(folder_ / "data" / "host_triggers.jsonl");
    for (std::string line; std::getline(in, line);) {
      auto json = nlohmann::json::parse(line);
      if (json.contains("trigger")) names.push_back(json["trigger"].get<std::string>());
    }
    return names;
  }

  fs::path folder_;
};

TEST_F(ScreensTourTest, APersonCanGoThroughTheScreensAndQuitFromAnEmptyDataFolder) {
  std::string tour = kTour;
  const fs::path shot = folder_ / "saved.png";
  tour.replace(tour.find("SAVED"), 5, shot.string());
  std::ofstream(folder_ / "tour.txt") << tour;
  const std::string command = "timeout 300 \"" + std::string(KLONDIKE_EXECUTABLE) +
                              "\" --headless --size 540x1110 --language English --screens --data-dir \"" +
                              (folder_ / "data").string() + "\" --input-script \"" + (folder_ / "tour.txt").string() +
                              "\" >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << "the quit popup's yes ends the game before the time runs out";
  EXPECT_TRUE(fs::exists(shot));
  const std::vector<std::string> expected{
      "perform_trace_start", "APP_INIT", "Lumora_Initialize", "perform_trace_stop", "Lumora_Initialize",
      "home_screen_opened",
      "configuration_screen_opened", "configuration_screen_closed", "home_screen_opened",
      "stats_screen_opened", "stats_screen_closed", "home_screen_opened",
      "game_screen_appear", "match_start",
      "leave_screen_opened", "leave_screen_opened_sm", "leave_screen_closed", "leave_screen_closed_sm",
      "configuration_screen_closed", "game_screen_appear", "leave_game", "game_screen_disappear", "home_screen_opened",
      "game_saved_screen_opened", "game_saved_screen_closed", "game_screen_appear", "match_quit", "match_start",
      "leave_screen_opened", "leave_screen_opened_sm", "leave_screen_closed", "leave_screen_closed_sm",
      "configuration_screen_closed", "game_screen_appear", "leave_game", "game_screen_disappear", "home_screen_opened",
      "quit_application_screen_opened", "quit_application_screen_closed"};
  EXPECT_EQ(Triggers(), expected);

  engine::PreferenceStore store(folder_ / "data" / "preferences.db");
  engine::PlayerPrefs::Use(&store);
  const std::optional<klondike::SavedGame> saved = klondike::Preferences::GetSavedGame();
  engine::PlayerPrefs::Use(nullptr);
  ASSERT_TRUE(saved.has_value()) << "the last match was stored when it was left";
  std::size_t waste = 0;
  for (const klondike::TableSpotData& spot : saved->TableSpotsData) {
    if (spot.name == "Waste") waste = spot.cards.size();
  }
  EXPECT_EQ(waste, 2u) << "the two cards drawn from the stock";
}

}  // namespace
