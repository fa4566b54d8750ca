// The scripted player's choices, played directly on the instant table: the
// deals the end-to-end runs use are won in both draw modes, with the tools
// used along the way, and a hopeless table makes it give up.
#include <gtest/gtest.h>

#include "game/AutoplayPlanner.h"
#include "tests/game/TableFixture.h"

namespace klondike::testing {
namespace {

struct Outcome {
  bool won = false;
  int actions = 0;
  int tips = 0;
  int wands = 0;
  int undos = 0;
};

Outcome PlayWholeMatch(int seed, DrawMode mode) {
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
    if (action.kind == Kind::GIVE_UP) {
      outcome.actions = planner.ActionsChosen();
      return outcome;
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
TEST(AutoplayPlannerTest, TheEndToEndDealsAreWonWithTheToolsUsedOnTheWay) {
  struct Case {
    int seed;
    DrawMode mode;
    int wands;
  };
  for (const Case& c : {Case{10, DrawMode::ONE, 0}, Case{24, DrawMode::ONE, 3}, Case{10, DrawMode::THREE, 0},
                        Case{24, DrawMode::THREE, 1}}) {
    const std::string what = "seed " + std::to_string(c.seed) + (c.mode == DrawMode::ONE ? ", draw one" : ", draw three");
    const Outcome outcome = PlayWholeMatch(c.seed, c.mode);
    EXPECT_TRUE(outcome.won) << what;
    EXPECT_GT(outcome.tips, 0) << what;
    EXPECT_EQ(outcome.undos, 1) << what;
    EXPECT_EQ(outcome.wands, c.wands) << what;
  }
}

TEST(AutoplayPlannerTest, AStuckDealIsGivenUpOnceTheLastWandIsSpent) {
  const Outcome outcome = PlayWholeMatch(1, DrawMode::ONE);
  EXPECT_FALSE(outcome.won);
  EXPECT_EQ(outcome.wands, 3);
  EXPECT_LT(outcome.actions, AutoplayPlanner::MAX_ACTIONS);
}

}  // namespace
}  // namespace klondike::testing
