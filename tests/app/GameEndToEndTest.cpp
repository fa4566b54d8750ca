// Whole matches through the game binary, the real store and the desktop host:
// the scripted player wins deals from an empty data folder in both draw
// modes, leaving the statistics, the host's trigger log and no saved game; a
// match killed in the middle is resumed by a new process with the identical
// table and finished; a deal the player cannot finish ends with status 3.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/store/PreferenceStore.h"
#include "persistence/PreferenceKeys.h"
#include "persistence/SavedGame.h"
#include "persistence/Stats.h"

namespace {

namespace fs = std::filesystem;
using klondike::PreferenceKeys::PLAYER_MOVEMENTS;
using klondike::PreferenceKeys::SAVED_GAME;
using klondike::PreferenceKeys::STATS;

// The game binary running as a child, its log lines read through a pipe.
class Game {
 public:
  // Starts the binary with both its output streams on one pipe. If the pipe can't be made, pid_
  // stays -1 and output_ null, so ReadLine gives nothing and the destructor has nothing to kill.
  explicit Game(const std::vector<std::string>& arguments) {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      // Once duplicated, the pipe's own two descriptors are closed, so its write end lives only in
      // the child's stdout and stderr and the log ends when the child does.
      dup2(out[1], STDOUT_FILENO);
      dup2(out[1], STDERR_FILENO);
      close(out[0]);
      close(out[1]);
      // execv wants the program's path first and a null pointer last. The pointers refer into the
      // caller's strings, which stay alive until the exec replaces the process.
      std::vector<char*> argv{const_cast<char*>(KLONDIKE_EXECUTABLE)};
      for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(KLONDIKE_EXECUTABLE, argv.data());
      // Reached only when execv fails. _exit leaves the buffers and exit handlers copied from the
      // test process alone, and 127 matches neither status the tests expect, 0 or 3.
      _exit(127);
    }
    // The parent must give up its own write end: while that is open, fgets never meets the end of
    // the log and Wait would hang.
    close(out[1]);
    output_ = fdopen(out[0], "r");
  }
  ~Game() {
    // A failed ASSERT leaves a test early, and this still ends and reaps its child. The waited_
    // flag keeps a reaped process id, which the system may have given out again, from being
    // signalled.
    if (pid_ > 0 && !waited_) Kill();
    if (output_) fclose(output_);
  }
  // The next line of the log, or none at its end.
  std::optional<std::string> ReadLine() {
    // fgets takes at most 65535 characters at a time and keeps the newline. A longer line would
    // come back in pieces, which matters for the resumed table, parsed from a single line.
    char buffer[1 << 16];
    if (!output_ || !fgets(buffer, sizeof buffer, output_)) return std::nullopt;
    std::string line(buffer);
    lines_.push_back(line);
    return line;
  }
  // Reads the log to its end and gives the exit status.
  int Wait() {
    // The log is drained before waiting, since a child blocked on a full pipe would never exit.
    // ReadLine also keeps these lines for Lines().
    while (ReadLine()) {
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    waited_ = true;
    // A child ended by a signal has no exit status and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // SIGKILL can't be caught, so the child stores nothing on its way out: what the store holds was
  // written during play. Waiting for the process makes sure it is gone before a test opens the
  // same store.
  void Kill() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    waited_ = true;
  }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  pid_t pid_ = -1;
  FILE* output_ = nullptr;
  bool waited_ = false;
  std::vector<std::string> lines_;
};

struct Trigger {
  std::string name;
  std::map<std::string, std::string> params;
};

// The desktop host's trigger log: one JSON line per trigger, its parameters in the host's own text.
std::vector<Trigger> ReadTriggers(const fs::path& folder) {
  std::vector<Trigger> triggers;
  std::ifstream in(folder / "host_triggers.jsonl");
  static const std::regex kName(R"rx("trigger":"([^"]*)")rx");
  // The parameters are JSON text inside a JSON string, so their quotes are escaped in the file:
  // \"score\":\"480\" gives score = 480. Only keys of lower-case letters and underscores with
  // quoted values match, and a value ends at its first backslash.
  static const std::regex kParam(R"rx(\\"([a-z_]+)\\":\\"([^\\]*)\\")rx");
  for (std::string line; std::getline(in, line);) {
    std::smatch name;
    if (!std::regex_search(line, name, kName)) continue;
    Trigger trigger{name[1].str(), {}};
    // The iterator points into the line rather than copying it, so the line must stay unchanged
    // during the loop. A repeated key keeps its last value.
    for (auto it = std::sregex_iterator(line.begin(), line.end(), kParam); it != std::sregex_iterator(); ++it) {
      trigger.params[(*it)[1].str()] = (*it)[2].str();
    }
    triggers.push_back(std::move(trigger));
  }
  return triggers;
}

// Gives the first trigger of that name, or null. The pointer is into the caller's vector and holds
// only while that vector lives unchanged.
const Trigger* Find(const std::vector<Trigger>& triggers, const std::string& name) {
  for (const Trigger& t : triggers) {
    if (t.name == name) return &t;
  }
  return nullptr;
}

// Position of the first trigger of that name, for checks of order. The type is signed so that -1
// can stand for none.
std::ptrdiff_t IndexOf(const std::vector<Trigger>& triggers, const std::string& name) {
  for (std::size_t i = 0; i < triggers.size(); ++i) {
    if (triggers[i].name == name) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

// A missing key and a text that doesn't parse both give none, so one ASSERT_TRUE on the result
// covers the two.
template <class T>
std::optional<T> ReadRecord(const engine::PreferenceStore& store, const char* key) {
  if (!store.HasKey(key)) return std::nullopt;
  auto parsed = engine::FromJson<T>(store.GetString(key));
  if (!parsed.ok) return std::nullopt;
  return parsed.value;
}

class GameEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->name());
    // A parameterised test's name holds a slash, as in ".../Seed10Draw1", which would otherwise
    // turn into a subfolder.
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    // The process id keeps test processes running at once apart, the test's name the tests of one
    // process. Anything left under the same path is removed, so the game starts from no data.
    folder_ = fs::temp_directory_path() / ("klondike-e2e-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(folder_);
  }
  void TearDown() override {
    // After a failure the folder stays, with its store and trigger log to look into.
    if (!HasFailure()) fs::remove_all(folder_);
  }
  // Extra options go before the seed: Autoplay(10, 3, {"--vegas", "on"}) ends in "--vegas on
  // --autoplay 10".
  std::vector<std::string> Autoplay(int seed, int drawCount, std::vector<std::string> more = {}) const {
    std::vector<std::string> arguments = {"--headless", "--size", "180x370", "--data-dir", folder_.string(),
                                          "--draw", std::to_string(drawCount), "--autoplay-speed", "8"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    arguments.push_back("--autoplay");
    arguments.push_back(std::to_string(seed));
    return arguments;
  }
  fs::path folder_;
  int runs_ = 0;
};

struct Deal {
  int seed;
  int drawCount;
  // Not an option passed to the game but what the scripted player is expected to do on this deal,
  // checked against the statistics and the match_end trigger.
  bool usesMagicWand;
};

class WonDeals : public GameEndToEndTest, public ::testing::WithParamInterface<Deal> {};

TEST_P(WonDeals, AreWonFromAnEmptyDataFolderAndLeaveTheirRecords) {
  const Deal deal = GetParam();
  Game game(Autoplay(deal.seed, deal.drawCount));
  // Waiting comes first, so the game has exited and finished its writes before the store and
  // trigger log are read.
  ASSERT_EQ(game.Wait(), 0) << "the scripted player won";

  engine::PreferenceStore store(folder_ / "preferences.db");
  const auto stats = ReadRecord<klondike::Stats>(store, STATS);
  ASSERT_TRUE(stats);
  EXPECT_EQ(stats->Victories, 1);
  EXPECT_GT(stats->BestGameScore, 0);
  // After a single victory the best, total and average times are all the time of that one match.
  EXPECT_EQ(stats->BestTime, stats->TotalTime);
  EXPECT_EQ(stats->BestTime, stats->AverageTime);
  EXPECT_GT(stats->FewestMovements, 0);
  EXPECT_EQ(stats->VictoriesWithoutTip, 0) << "the player asks for tips";
  EXPECT_EQ(stats->VictoriesWithoutUndo, 0) << "the player undoes once";
  EXPECT_EQ(stats->VictoriesWithoutMagicWand, deal.usesMagicWand ? 0 : 1);
  EXPECT_FALSE(store.HasKey(SAVED_GAME)) << "no resume of a finished match";
  EXPECT_FALSE(store.HasKey(PLAYER_MOVEMENTS));

  const std::vector<Trigger> triggers = ReadTriggers(folder_);
  const Trigger* start = Find(triggers, "match_start");
  const Trigger* end = Find(triggers, "match_end");
  ASSERT_TRUE(start && end);
  const std::string mode = deal.drawCount == 1 ? "ONE" : "THREE";
  EXPECT_EQ(start->params.at("game_seed"), std::to_string(deal.seed));
  EXPECT_EQ(start->params.at("game_mode"), mode);
  EXPECT_EQ(start->params.at("screen"), "MAIN");
  EXPECT_EQ(end->params.at("game_seed"), std::to_string(deal.seed));
  EXPECT_EQ(end->params.at("game_mode"), mode);
  EXPECT_EQ(end->params.at("screen"), "GAME");
  // With one match won, the best score and fewest movements are that match's own, so the trigger
  // and the store must agree on them.
  EXPECT_EQ(end->params.at("score"), std::to_string(stats->BestGameScore));
  EXPECT_EQ(end->params.at("movements"), std::to_string(stats->FewestMovements));
  EXPECT_EQ(end->params.at("undo"), "1");
  EXPECT_NE(end->params.at("hint"), "0");
  EXPECT_EQ(end->params.at("magic_wand") != "0", deal.usesMagicWand);
  EXPECT_EQ(end->params.count("magic_wand_click"), 1u);
  EXPECT_LT(IndexOf(triggers, "match_start"), IndexOf(triggers, "auto_complete"));
  EXPECT_LT(IndexOf(triggers, "auto_complete"), IndexOf(triggers, "match_end"));
  EXPECT_LT(IndexOf(triggers, "match_end"), IndexOf(triggers, "endgame_animation_finished"));
}

INSTANTIATE_TEST_SUITE_P(BothDrawModes, WonDeals,
                         ::testing::Values(Deal{10, 1, false}, Deal{24, 1, true}, Deal{10, 3, false},
                                           Deal{24, 3, true}),
                         [](const ::testing::TestParamInfo<Deal>& info) {
                           return "Seed" + std::to_string(info.param.seed) + "Draw" +
                                  std::to_string(info.param.drawCount);
                         });

// Killed with SIGKILL in the middle of a match, the game is started again: the
// saved match is resumed with the identical table, score, movements and time,
// in its own draw mode and scoring whatever the new options ask for the next
// new match, and finished.
TEST_F(GameEndToEndTest, AMatchKilledMidwayIsResumedIdenticallyAndFinished) {
  {
    Game game(Autoplay(10, 3, {"--vegas", "on"}));
    int actions = 0;
    while (auto line = game.ReadLine()) {
      // The count goes up only on lines that log a drag, and the loop stops at the 25th. A log
      // that ends sooner leaves the count short and fails the assertion below.
      if (line->find("autoplay: drag") != std::string::npos && ++actions == 25) break;
    }
    ASSERT_EQ(actions, 25);
    game.Kill();
  }
  std::optional<klondike::SavedGame> stored;
  {
    // The inner scope closes the store before the second process opens the same file.
    engine::PreferenceStore store(folder_ / "preferences.db");
    stored = ReadRecord<klondike::SavedGame>(store, SAVED_GAME);
  }
  ASSERT_TRUE(stored);
  ASSERT_GT(stored->Movements, 0);
  EXPECT_EQ(stored->DrawMode, klondike::DrawMode::THREE);
  EXPECT_TRUE(stored->VegasMode);

  // Seed, draw mode and scoring all differ from the first launch, so an option leaking into the
  // resumed match would show in the comparisons below.
  Game again(Autoplay(999, 1, {"--vegas", "off"}));
  const int status = again.Wait();
  std::optional<klondike::SavedGame> shown;
  const std::string marker = "autoplay: resumed table ";
  for (const std::string& line : again.Lines()) {
    const auto at = line.find(marker);
    if (at == std::string::npos) continue;
    // Everything after the marker is the table as JSON, in the same form as the stored match, so
    // the two can be compared field by field.
    auto parsed = engine::FromJson<klondike::SavedGame>(line.substr(at + marker.size()));
    if (parsed.ok) shown = parsed.value;
  }
  ASSERT_TRUE(shown) << "the resumed table is logged";
  EXPECT_EQ(shown->TableSpotsData, stored->TableSpotsData) << "the same cards on the same spots";
  EXPECT_EQ(shown->Score, stored->Score);
  EXPECT_EQ(shown->Movements, stored->Movements);
  EXPECT_EQ(shown->TimeElapsed, stored->TimeElapsed);
  EXPECT_EQ(shown->GameSeed, 10);
  EXPECT_EQ(shown->MagicWandClicks, stored->MagicWandClicks);
  EXPECT_EQ(shown->DrawMode, klondike::DrawMode::THREE);
  EXPECT_TRUE(shown->VegasMode);
  EXPECT_EQ(status, 0) << "and finished";

  engine::PreferenceStore store(folder_ / "preferences.db");
  // Two processes played the match, yet it counts as one victory.
  EXPECT_EQ(ReadRecord<klondike::Stats>(store, STATS)->Victories, 1);
  EXPECT_FALSE(store.HasKey(SAVED_GAME));
  const std::vector<Trigger> triggers = ReadTriggers(folder_);
  const Trigger* resumed = Find(triggers, "match_continue");
  ASSERT_TRUE(resumed);
  EXPECT_EQ(resumed->params.at("game_seed"), "10");
  EXPECT_LT(IndexOf(triggers, "match_continue"), IndexOf(triggers, "match_end"));
}

TEST_F(GameEndToEndTest, ADealThePlayerCannotFinishEndsWithStatusThreeAndStaysSaved) {
  Game game(Autoplay(1, 1));
  EXPECT_EQ(game.Wait(), 3);
  engine::PreferenceStore store(folder_ / "preferences.db");
  // The folder began empty, so a missing key means that a match without a win wrote no statistics.
  EXPECT_FALSE(store.HasKey(STATS));
  const auto saved = ReadRecord<klondike::SavedGame>(store, SAVED_GAME);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->GameSeed, 1);
}

// The first deal of a launch: another one on every launch, the same one on
// every launch given the same --random-seed.
TEST_F(GameEndToEndTest, TheFirstDealOfALaunchDiffersFromLaunchToLaunchUnlessTheRandomSeedIsGiven) {
  auto firstDeal = [this](const std::vector<std::string>& more) {
    // Each call gets a numbered folder of its own ("0", "1" and so on), so no launch finds a match
    // or setting stored by the one before.
    const fs::path folder = folder_ / std::to_string(runs_++);
    std::vector<std::string> arguments = {"--headless", "--size", "180x370", "--data-dir", folder.string(),
                                          "--screenshot", (folder / "deal.png").string(), "--at", "0.2"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    arguments.push_back("--game");
    Game game(arguments);
    EXPECT_EQ(game.Wait(), 0);
    static const std::regex kSeed(R"(Shuffling with gameseed: (\d+))");
    for (const std::string& line : game.Lines()) {
      std::smatch seed;
      if (std::regex_search(line, seed, kSeed)) return seed[1].str();
    }
    // ASSERT macros return nothing and can't be used in a lambda that gives a string. The failure
    // recorded here also matters because two empty results would compare equal.
    ADD_FAILURE() << "no deal in the log";
    return std::string();
  };
  EXPECT_NE(firstDeal({}), firstDeal({}));
  EXPECT_EQ(firstDeal({"--random-seed", "7"}), firstDeal({"--random-seed", "7"}));
}

}  // namespace
