// The tip with the full solver behind it, on the instant table: a proved win
// shows the first move of the solver's line; a lost table is said to be lost,
// pointing at the newest table of the undo history still winnable, and its
// undo goes back exactly there; a tool used while the solver thinks ends the
// tip at once.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/core/Random.h"
#include "engine/store/PreferenceStore.h"
#include "game/Card.h"
#include "game/GameHandler.h"
#include "game/PlayerMovementHandler.h"
#include "game/solver/KlondikeSolver.h"
#include "game/solver/LiveTableConverter.h"
#include "persistence/Preferences.h"
#include "tests/game/MatchDoubles.h"
#include "tests/game/TableFixture.h"

namespace klondike::testing {
namespace {

constexpr SolverBudget kQuick{.maxNodes = 100'000};

class HonestTipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t_.reset();
    doubles_ = std::make_unique<MatchDoubles>();
    t_ = std::make_unique<TableFixture>(DrawMode::ONE, TestTableMotion(), doubles_->Services());
    t_->table.gameHandlerObject->SetActive(true);
  }
  GameHandler& handler() { return *t_->gameHandler; }
  MatchDoubles& d() { return *doubles_; }
  SolverTable Shown() const { return *LiveTableConverter::Read(*t_->spots); }

  void StartNew(int seed) {
    Deck::SetChoosenGameSeed(seed);
    handler().StartGame(ScreenID::MAIN, PlayerMode::SINGLEPLAYER);
    ASSERT_TRUE(t_->Settle());
  }
  // Frames go by while the solver thinks on its worker.
  template <typename Done>
  bool TickUntil(Done done) {
    for (int i = 0; i < 10'000 && !done(); ++i) {
      t_->Tick();
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return done();
  }

  std::unique_ptr<MatchDoubles> doubles_;
  std::unique_ptr<TableFixture> t_;
};

TEST_F(HonestTipTest, AProvedWinShowsTheFirstMoveOfTheSolversLine) {
  StartNew(10);
  const SolveOutcome solved = KlondikeSolver::Solve(Shown(), DrawMode::ONE, {});
  ASSERT_EQ(solved.verdict, SolveVerdict::WINNABLE);
  const SolverMove& first = solved.line.front();
  int completions = 0;
  handler().UseTip([&] { ++completions; });
  ASSERT_TRUE(TickUntil([&] { return completions > 0; }));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(t_->movements->GetAllMovements().back().playerMovementType, PlayerMovementType::TIP);
  if (first.kind != SolverMoveKind::MOVE) {
    EXPECT_EQ(d().shows.stockTips, 1);
    return;
  }
  ASSERT_EQ(d().shows.cardTips.size(), 1u);
  const auto& [cards, destination] = d().shows.cardTips[0];
  ASSERT_EQ(static_cast<int>(cards.size()), first.cardCount);
  EXPECT_EQ(LiveTableConverter::CardOf(*cards.back()), first.card) << "the card picked up is the last";
  EXPECT_EQ(destination, LiveTableConverter::SpotOf(*t_->spots, first.to));
}

// Its cost and its place in the list are committed with the saved game, so a
// match killed right after it resumes with both.
TEST_F(HonestTipTest, AProvedWinsTipIsStoredWhole) {
  StartNew(10);
  ASSERT_EQ(KlondikeSolver::Solve(Shown(), DrawMode::ONE, {}).line.front().kind, SolverMoveKind::MOVE);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("honest-tip-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    engine::PreferenceStore onDisk(folder / "prefs.db");
    engine::PlayerPrefs::Use(&onDisk);
    int completions = 0;
    handler().UseTip([&] { ++completions; });
    EXPECT_TRUE(TickUntil([&] { return completions > 0; }));
    EXPECT_FALSE(onDisk.HasUnflushedWrites());
    EXPECT_EQ(Preferences::GetPlayerMovements().back().playerMovementType, static_cast<int>(PlayerMovementType::TIP));
    engine::PlayerPrefs::Use(t_->store.get());
  }
  std::filesystem::remove_all(folder);
}

TEST_F(HonestTipTest, ADealLostFromTheStartIsSaidToBeLostWithNothingToUndo) {
  StartNew(30);  // cannot be won drawing one
  const int score = t_->score->GetCurrentScore();
  int completions = 0;
  handler().UseTip([&] { ++completions; });
  ASSERT_TRUE(TickUntil([&] { return !d().events.lostTables.empty(); }));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(d().events.lostTables[0].first, 0);
  EXPECT_EQ(t_->score->GetCurrentScore(), score) << "saying so costs nothing";
  EXPECT_TRUE(t_->movements->GetAllMovements().empty());
  EXPECT_TRUE(d().shows.cardTips.empty());
}

// Random moves on winnable deals until a move loses the table; the tables
// seen on the way, solved one by one, say how far back the last winnable one is.
TEST_F(HonestTipTest, ALostTablePointsAtTheNewestWinnableTableAndItsUndoGoesBackThere) {
  std::vector<SolverTable> seen;
  for (int seed = 1; seed <= 60 && seen.empty(); ++seed) {
    SetUp();
    StartNew(seed);
    std::vector<SolverTable> tables{Shown()};
    if (KlondikeSolver::Solve(tables[0], DrawMode::ONE, kQuick).verdict != SolveVerdict::WINNABLE) continue;
    engine::Random random(static_cast<std::uint32_t>(seed));
    int noWands = 3;
    for (int i = 0; i < 80 && t_->PlayRandomAction(random, noWands); ++i) {
      ASSERT_TRUE(t_->Settle());
      tables.push_back(Shown());
      const SolveVerdict verdict = KlondikeSolver::Solve(tables.back(), DrawMode::ONE, kQuick).verdict;
      if (verdict == SolveVerdict::UNKNOWN) break;
      if (verdict == SolveVerdict::LOST) {
        seen = tables;
        break;
      }
    }
  }
  ASSERT_FALSE(seen.empty()) << "random play lost none of the deals";
  // A few moves more on the lost table, a tip among them (no step back).
  engine::Random random(7);
  int noWands = 3;
  for (int i = 0; i < 3 && t_->PlayRandomAction(random, noWands); ++i) {
    ASSERT_TRUE(t_->Settle());
    if (i == 1) t_->movements->SaveMovement(PlayerMovement(PlayerMovementType::TIP));
    seen.push_back(Shown());
  }
  int expected = 1;
  while (KlondikeSolver::Solve(seen[seen.size() - 1 - expected], DrawMode::ONE, {}).verdict !=
         SolveVerdict::WINNABLE) {
    ++expected;
  }

  int completions = 0;
  handler().UseTip([&] { ++completions; });
  ASSERT_TRUE(TickUntil([&] { return !d().events.lostTables.empty(); }));
  EXPECT_EQ(completions, 1);
  ASSERT_EQ(d().events.lostTables[0].first, expected);
  EXPECT_GE(expected, 3);
  d().events.lostTables[0].second();
  ASSERT_TRUE(t_->Settle());
  EXPECT_EQ(Shown(), seen[seen.size() - 1 - expected]);
}

TEST_F(HonestTipTest, AToolUsedWhileTheSolverThinksEndsTheTipAtOnce) {
  StartNew(10);
  t_->TouchStock();
  int completions = 0;
  handler().UseTip([&] { ++completions; });
  handler().UseUndo();
  EXPECT_EQ(completions, 1);
  ASSERT_TRUE(t_->Settle());
  for (int i = 0; i < 200; ++i) {
    t_->Tick();
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(d().shows.cardTips.empty());
  EXPECT_EQ(d().shows.stockTips, 0);
}

}  // namespace
}  // namespace klondike::testing
