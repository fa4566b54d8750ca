// The scripted player's choices, played directly on the instant table: every
// deal the solver proves winnable is won by following its line, in both draw
// modes, with the tools used along the way; a lost deal makes it give up.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/AutoplayPlanner.h"
#include "game/CardMoveValidator.h"
#include "game/solver/KlondikeSolver.h"
#include "game/solver/SeedDeal.h"
#include "tests/game/TableFixture.h"

namespace klondike::testing {
namespace {

struct Outcome {
  bool won = false;
  bool followedLine = false;
  int actions = 0;
  int tips = 0;
  int wands = 0;
  int undos = 0;
};

// With a player's own undo every so often: every tenth action the planner
// chooses is dropped for an undo, as the scripted player's random tools do.
Outcome PlayWholeMatch(int seed, DrawMode mode, bool undoEveryTenthAction = false) {
  TableFixture t(mode);
  GameHandler& handler = *t.gameHandler;
  t.table.gameHandlerObject->SetActive(true);
  Deck::SetChoosenGameSeed(seed);
  handler.StartGame(ScreenID::MAIN, PlayerMode::SINGLEPLAYER);
  AutoplayPlanner planner(t.table);
  Outcome outcome;
  for (;;) {
    EXPECT_TRUE(t.Settle());
    if (t.spots->AreFoundationsComplete()) break;
    const AutoplayAction action = planner.Next();
    using Kind = AutoplayAction::Kind;
    if (action.kind == Kind::WAIT) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    outcome.followedLine = outcome.followedLine || planner.FollowsWinningLine();
    if (action.kind == Kind::GIVE_UP) {
      outcome.actions = planner.ActionsChosen();
      return outcome;
    }
    if (undoEveryTenthAction && planner.ActionsChosen() % 10 == 0) {
      planner.Replan();
      AutoplayPlanner::PlayDirectly({.kind = Kind::UNDO}, t.table);
      continue;
    }
    if (action.kind == Kind::MOVE) {
      EXPECT_TRUE(CardMoveValidator().IsValidMove(*action.card, action.destination, PlayerMovementType::DRAG_AND_DROP))
          << action.card->ToString() << " to " << action.destination->Owner().Name();
    }
    outcome.tips += action.kind == Kind::TIP;
    outcome.wands += action.kind == Kind::MAGIC_WAND;
    outcome.undos += action.kind == Kind::UNDO;
    AutoplayPlanner::PlayDirectly(action, t.table);
  }
  t.RunFor(1.0f);
  outcome.won = true;
  outcome.actions = planner.ActionsChosen();
  return outcome;
}

// The deals the end-to-end runs of the game play through its input.
TEST(AutoplayPlannerTest, TheEndToEndDealsAreWonOnTheSolversLineWithTheToolsUsedOnTheWay) {
  struct Case {
    int seed;
    DrawMode mode;
  };
  for (const Case& c : {Case{10, DrawMode::ONE}, Case{24, DrawMode::ONE}, Case{10, DrawMode::THREE},
                        Case{24, DrawMode::THREE}}) {
    const std::string what = "seed " + std::to_string(c.seed) + (c.mode == DrawMode::ONE ? ", draw one" : ", draw three");
    const Outcome outcome = PlayWholeMatch(c.seed, c.mode);
    EXPECT_TRUE(outcome.won) << what;
    EXPECT_TRUE(outcome.followedLine) << what;
    EXPECT_GT(outcome.tips, 0) << what;
    EXPECT_EQ(outcome.undos, 1) << what;
    EXPECT_EQ(outcome.wands, 0) << what;
  }
}

TEST(AutoplayPlannerTest, EveryDealProvedWinnableIsWon) {
  SeedDeal dealer;
  int proved = 0;
  for (DrawMode mode : {DrawMode::ONE, DrawMode::THREE}) {
    for (int seed = 1; seed <= 30; ++seed) {
      const SolveOutcome solved = KlondikeSolver::Solve(dealer.Deal(seed), mode, {.maxNodes = 200'000});
      if (solved.verdict != SolveVerdict::WINNABLE) continue;
      ++proved;
      EXPECT_TRUE(PlayWholeMatch(seed, mode).won) << "seed " << seed << (mode == DrawMode::ONE ? ", draw one" : ", draw three");
    }
  }
  EXPECT_GT(proved, 40);
}

// The line is read again from the table the undo left, so the deal is still won.
TEST(AutoplayPlannerTest, APlayersOwnUndoInTheMiddleOfTheLineIsPlannedAround) {
  for (DrawMode mode : {DrawMode::ONE, DrawMode::THREE}) {
    const Outcome outcome = PlayWholeMatch(10, mode, true);
    EXPECT_TRUE(outcome.won) << (mode == DrawMode::ONE ? "draw one" : "draw three");
    EXPECT_TRUE(outcome.followedLine);
  }
}

// Seed 30 cannot be won drawing one: the planner plays on what the table shows.
TEST(AutoplayPlannerTest, ALostDealIsGivenUpOnceTheLastWandIsSpent) {
  const Outcome outcome = PlayWholeMatch(30, DrawMode::ONE);
  EXPECT_FALSE(outcome.won);
  EXPECT_FALSE(outcome.followedLine);
  EXPECT_EQ(outcome.wands, 3);
  EXPECT_LT(outcome.actions, AutoplayPlanner::MAX_ACTIONS);
}

}  // namespace
}  // namespace klondike::testing
