// The game played from outside as a person would, through an input script
// of taps and back presses on a 540 x 1110 window: from an empty data folder
// the splash leads to the main screen, settings and statistics open and
// close, a match is dealt, its menu opens the settings over it and they
// close, and the match is left (and stored); the next
// play asks about it and a new one is dealt instead, two cards are drawn,
// the second draw is undone, and that match is left too; the quit popup's
// yes ends the game by itself. The host's trigger file tells what happened,
// in order, and the store holds the last match.
//
// Then a won match: a stored match one card from its end is resumed, its
// offer to finish by itself taken, and the end-game screen that follows is
// left by each of its three buttons in turn (a run each): a new deal, the
// same deal again, or the main screen.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/store/PreferenceStore.h"
#include "persistence/Preferences.h"
#include "persistence/SavedGame.h"

namespace {

namespace fs = std::filesystem;

// Window points of the 540 x 1110 layout (from the top left): the reference
// layout at half its size. The game screen's bottom panel stands on the
// advert banner's strip: menu, tip, magic wand and undo at y 977.
constexpr const char* kTour = R"(# main screen up at 2 s
at 2.5 tap 160 954      # settings
at 3.4 tap 478 72       # its close button
at 4.0 tap 270 954      # statistics
at 4.8 back
at 5.5 tap 270 643      # play: a new match, dealt by 11 s
at 11.5 tap 68 977      # the menu: the settings over the match
at 12.3 tap 478 72      # their close button
at 13.0 screenshot HUD
at 13.1 back            # leave?
at 13.8 tap 372 650     # leave: the match is stored
at 14.7 tap 270 643     # play: the stored match is offered
at 15.3 screenshot SAVED
at 15.4 tap 167 650     # no: a new one, dealt by 21.1 s
at 21.6 tap 480 185     # two cards from the stock
at 22.3 tap 480 185
at 23.0 tap 472 977     # undo the second
at 24.1 back            # leave?
at 24.8 tap 372 650     # leave
at 25.7 back            # quit?
at 26.4 tap 372 650     # yes
)";

class ScreensTourTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("klondike-tour-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "data");
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path Store() const { return folder_ / "data" / "preferences.db"; }

  // Plays the script on a 540 x 1110 window in English; the exit status.
  int Play(const std::string& script) const {
    std::ofstream(folder_ / "tour.txt") << script;
    const std::string command = "timeout 1200 \"" + std::string(KLONDIKE_EXECUTABLE) +
                                "\" --headless --size 540x1110 --language English --random-seed 3 --data-dir \"" +
                                (folder_ / "data").string() + "\" --input-script \"" + (folder_ / "tour.txt").string() +
                                "\" >/dev/null 2>&1";
    return std::system(command.c_str());
  }

  std::vector<std::string> Triggers() const {
    std::vector<std::string> names;
    std::ifstream in(folder_ / "data" / "host_triggers.jsonl");
    for (std::string line; std::getline(in, line);) {
      auto json = nlohmann::json::parse(line);
      if (json.contains("trigger")) names.push_back(json["trigger"].get<std::string>());
    }
    return names;
  }

  // What the game stored by the time it ended.
  struct Stored {
    std::optional<klondike::SavedGame> savedGame;
    klondike::Stats stats;
  };
  Stored ReadStore() const {
    engine::PreferenceStore store(Store());
    engine::PlayerPrefs::Use(&store);
    Stored stored{klondike::Preferences::GetSavedGame(), klondike::Preferences::GetStats()};
    engine::PlayerPrefs::Use(nullptr);
    return stored;
  }

  fs::path folder_;
};

std::size_t CardsOn(const klondike::SavedGame& saved, const std::string& spotName) {
  for (const klondike::TableSpotData& spot : saved.TableSpotsData) {
    if (spot.name == spotName) return spot.cards.size();
  }
  return 0;
}

TEST_F(ScreensTourTest, APersonCanGoThroughTheScreensAndQuitFromAnEmptyDataFolder) {
  std::string tour = kTour;
  const fs::path shot = folder_ / "saved.png";
  const fs::path hud = folder_ / "hud.png";
  tour.replace(tour.find("SAVED"), 5, shot.string());
  tour.replace(tour.find("HUD"), 3, hud.string());
  // Rendered frame by frame on the processor: minutes on a busy machine.
  ASSERT_EQ(Play(tour), 0) << "the quit popup's yes ends the game before the time runs out";
  EXPECT_TRUE(fs::exists(shot));
  EXPECT_TRUE(fs::exists(hud));
  const std::vector<std::string> expected{
      "perform_trace_start", "APP_INIT", "Lumora_Initialize", "perform_trace_stop", "Lumora_Initialize",
      "home_screen_opened",
      "configuration_screen_opened", "configuration_screen_closed", "home_screen_opened",
      "stats_screen_opened", "stats_screen_closed", "home_screen_opened",
      "game_screen_appear", "match_start",
      "configuration_screen_opened", "game_screen_disappear", "configuration_screen_closed", "game_screen_appear",
      "leave_screen_opened", "leave_screen_opened_sm", "leave_screen_closed", "leave_screen_closed_sm",
      "configuration_screen_closed", "game_screen_appear", "leave_game", "game_screen_disappear", "home_screen_opened",
      "game_saved_screen_opened", "game_saved_screen_closed", "game_screen_appear", "match_quit", "match_start",
      "leave_screen_opened", "leave_screen_opened_sm", "leave_screen_closed", "leave_screen_closed_sm",
      "configuration_screen_closed", "game_screen_appear", "leave_game", "game_screen_disappear", "home_screen_opened",
      "quit_application_screen_opened", "quit_application_screen_closed"};
  EXPECT_EQ(Triggers(), expected);

  const Stored stored = ReadStore();
  ASSERT_TRUE(stored.savedGame.has_value()) << "the last match was stored when it was left";
  EXPECT_EQ(CardsOn(*stored.savedGame, "Waste"), 1u) << "two cards drawn from the stock, the second put back by the undo";
}

// A match stored one card from its end: every card home but the king of clubs,
// which lies face up on the first pile.
klondike::SavedGame NearlyWonMatch() {
  constexpr const char* kValues[] = {"ACE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN",
                                     "EIGHT", "NINE", "TEN", "JACK", "QUEEN", "KING"};
  constexpr const char* kSuits[] = {"SPADES", "HEARTS", "CLUBS", "DIAMONDS"};
  std::vector<klondike::TableSpotData> spots{{"Stock", {}}, {"Waste", {}}};
  for (int pile = 1; pile <= 7; ++pile) spots.push_back({"Pile" + std::to_string(pile), {}});
  spots[2].cards.push_back({"KING CLUBS", 0, true});
  for (int suit = 0; suit < 4; ++suit) {
    klondike::TableSpotData foundation{"Foundation" + std::to_string(suit + 1), {}};
    for (int value = 0; value < 13; ++value) {
      const std::string name = std::string(kValues[value]) + " " + kSuits[suit];
      if (name != "KING CLUBS") foundation.cards.push_back({name, value, true});
    }
    spots.push_back(foundation);
  }
  return {spots, klondike::DrawMode::ONE, false, 480, 112, "04:12", 0, 11};
}

struct EndGameExit {
  const char* name;
  // The button's press and what the script does after it.
  std::string steps;
  // The triggers after the end-game screen's closing.
  std::vector<std::string> after;
  enum class Kept { NEW_DEAL, SAME_DEAL, NOTHING } kept;
};

// Names the case in test listings.
void PrintTo(const EndGameExit& exit, std::ostream* out) { *out << exit.name; }

class EndGameTourTest : public ScreensTourTest, public ::testing::WithParamInterface<EndGameExit> {};

// Window points as in the tour above; the end-game screen's buttons: new game
// at y 755 across the middle, restart left and exit right at y 853.
constexpr const char* kToTheEndGameScreen = R"(# main screen up at 2 s
at 2.5 tap 270 643      # play: the stored match is offered
at 3.5 tap 372 650      # yes: it is resumed and offers to finish by itself
at 5.5 tap 372 650      # yes: the king goes home, the match is won
)";

const std::vector<std::string> kLeaveTheNewMatch{
    "game_screen_appear", "match_start",
    "leave_screen_opened", "leave_screen_opened_sm", "leave_screen_closed", "leave_screen_closed_sm",
    "configuration_screen_closed", "game_screen_appear", "leave_game", "game_screen_disappear", "home_screen_opened",
    "quit_application_screen_opened", "quit_application_screen_closed"};

// Once dealt (by 16 s): leave the match, then quit.
constexpr const char* kThenLeaveAndQuit = R"(at 16.2 back
at 16.9 tap 372 650
at 17.8 back
at 18.5 tap 372 650
)";

TEST_P(EndGameTourTest, AWonMatchEndsOnTheEndGameScreenWhoseButtonsLeadOn) {
  {
    engine::PreferenceStore store(Store());
    engine::PlayerPrefs::Use(&store);
    klondike::Preferences::SaveGame(NearlyWonMatch());
    engine::PlayerPrefs::Use(nullptr);
  }
  ASSERT_EQ(Play(kToTheEndGameScreen + GetParam().steps), 0)
      << "the quit popup's yes ends the game before the time runs out";

  std::vector<std::string> expected{
      "perform_trace_start", "APP_INIT", "Lumora_Initialize", "perform_trace_stop", "Lumora_Initialize",
      "home_screen_opened", "game_saved_screen_opened", "game_saved_screen_closed", "game_screen_appear",
      "auto_complete_screen_opened", "match_continue", "auto_complete_screen_closed", "auto_complete",
      "match_end", "endgame_animation_started", "game_screen_disappear", "endgame_screen_appear",
      "endgame_animation_finished", "endgame_screen_disappear"};
  expected.insert(expected.end(), GetParam().after.begin(), GetParam().after.end());
  EXPECT_EQ(Triggers(), expected);

  const Stored stored = ReadStore();
  EXPECT_EQ(stored.stats.Victories, 1) << "the won match is counted";
  switch (GetParam().kept) {
    case EndGameExit::Kept::NOTHING:
      EXPECT_FALSE(stored.savedGame.has_value()) << "the won match is not kept";
      break;
    case EndGameExit::Kept::SAME_DEAL:
    case EndGameExit::Kept::NEW_DEAL:
      ASSERT_TRUE(stored.savedGame.has_value()) << "the match dealt after the end-game screen was left and stored";
      EXPECT_EQ(stored.savedGame->GameSeed == 11, GetParam().kept == EndGameExit::Kept::SAME_DEAL)
          << "seed " << stored.savedGame->GameSeed;
      EXPECT_EQ(CardsOn(*stored.savedGame, "Stock"), 24u) << "freshly dealt";
      EXPECT_EQ(stored.savedGame->Movements, 0);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, EndGameTourTest,
    ::testing::Values(
        EndGameExit{"NewGame", std::string("at 9.5 tap 270 755\n") + kThenLeaveAndQuit, kLeaveTheNewMatch, EndGameExit::Kept::NEW_DEAL},
        EndGameExit{"Restart", std::string("at 9.5 tap 171 853\n") + kThenLeaveAndQuit, kLeaveTheNewMatch, EndGameExit::Kept::SAME_DEAL},
        EndGameExit{"Exit", "at 9.5 tap 368 853\nat 11.5 back\nat 12.2 tap 372 650\n",
                    {"game_screen_disappear", "home_screen_opened", "quit_application_screen_opened",
                     "quit_application_screen_closed"},
                    EndGameExit::Kept::NOTHING}),
    [](const ::testing::TestParamInfo<EndGameExit>& info) { return std::string(info.param.name); });

}  // namespace
