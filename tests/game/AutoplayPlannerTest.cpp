// The scripted player's choices, played directly on the instant table: every
// deal the solver proves winnable is won by following its line, in both draw
// modes, with the tools used along the way; a lost deal makes it give up.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/AutoplayPlanner.h"
#include "game/CardMoveValidator.h"
#include "game/Solutioner.h"
#include "game/solver/KlondikeSolver.h"
#include "game/solver/SeedDeal.h"
#include "tests/game/TableFixture.h"

namespace klondike::testing {
namespace {

struct Outcome {
  bool won = false;
  // Moves and taps handed out that the table would refuse.
  int refusedMoves = 0;
  bool followedLine = false;
  int actions = 0;
  int tips = 0;
  int wands = 0;
  int undos = 0;
};

// skipMove: the move of that number (from 1) is handed out but never played,
// as when a player does something else instead.
Outcome PlayWholeMatch(int seed, DrawMode mode, int skipMove = 0) {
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
    outcome.tips += action.kind == Kind::TIP;
    outcome.wands += action.kind == Kind::MAGIC_WAND;
    outcome.undos += action.kind == Kind::UNDO;
    if (action.kind == Kind::MOVE || action.kind == Kind::TAP) {
      const bool accepted =
          action.kind == Kind::MOVE
              ? CardMoveValidator().IsValidMove(*action.card, action.destination, PlayerMovementType::DRAG_AND_DROP)
              : t.table.solutioner->FindValidMove(*action.card, PlayerMovementType::SINGLE_TAP) != nullptr;
      outcome.refusedMoves += !accepted;
      // A refused move is not played, as the table would not take it.
      if (!accepted || --skipMove == 0) continue;
    }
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

// A move of the line left out (the scripted player used a tool instead): the
// line's later moves may need it, and the planner must not hand out a move
// the table refuses; it goes on from what the table shows.
TEST(AutoplayPlannerTest, AMoveOfTheLineLeftOutNeverLeadsToAMoveTheTableRefuses) {
  for (int skip : {1, 2, 3}) {
    for (DrawMode mode : {DrawMode::ONE, DrawMode::THREE}) {
      const Outcome outcome = PlayWholeMatch(10, mode, skip);
      EXPECT_EQ(outcome.refusedMoves, 0) << "move " << skip << " left out, " << (mode == DrawMode::ONE ? "draw one" : "draw three");
    }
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
