// Plays random legal moves, magic wands, draws and replenishes on many deals,
// then undoes them one by one: at every step back the table, its saved form and
// the movement list must be exactly what they were before that action, and
// no table on the way is one a resume would refuse as damaged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/Card.h"
#include "game/Deck.h"
#include "game/PlayerMovementHandler.h"
#include "game/Solutioner.h"
#include "game/Stock.h"
#include "game/TableSnapshot.h"
#include "game/TableSpots.h"
#include "game/Waste.h"
#include "tests/game/TableFixture.h"

using namespace klondike;
using namespace klondike::testing;

namespace {

constexpr int kSeeds = 40;

// Whatever play and undo leave, a resume of it is not refused as damaged.
std::optional<std::string> RestoreProblem(const TableFixture& t) {
  SavedGame saved({}, DrawMode::ONE, false, 0, 0, "00:00", 0, 1);
  saved.TableSpotsData = t.State().saved;
  return TableSnapshot::FindRestoreProblem(saved, *t.deck, *t.spots);
}
constexpr int kActionsPerDeal = 60;

struct RoundTripCase {
  DrawMode drawMode;
  // The list is read back from the store before undoing, as after a resume.
  bool resumed;
};

class UndoRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(UndoRoundTrip, EveryUndoGivesBackTheTableAsItWasBeforeThatAction) {
  int undone = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    TableFixture t(GetParam().drawMode);
    t.Deal(seed * 7919);
    engine::Random random(static_cast<std::uint32_t>(seed));
    std::vector<TableState> before;
    int magicWands = 0;
    for (int i = 0; i < kActionsPerDeal; ++i) {
      TableState state = t.State();
      const std::size_t listSize = t.movements->GetAllMovements().size();
      if (!t.PlayRandomAction(random, magicWands)) break;
      ASSERT_TRUE(t.Settle()) << "seed " << seed << " action " << i;
      ASSERT_EQ(t.movements->GetAllMovements().size(), listSize + 1) << "every action records one movement";
      ASSERT_EQ(RestoreProblem(t), std::nullopt) << "seed " << seed << " action " << i;
      before.push_back(std::move(state));
    }
    if (GetParam().resumed) {
      ASSERT_TRUE(t.movements->GetAllMovementsFromPreferences(*t.deck, *t.spots).has_value());
    }
    while (!before.empty()) {
      t.Undo();
      ASSERT_EQ(t.State(), before.back()) << "seed " << seed << ", undoing action " << before.size() - 1;
      ASSERT_EQ(RestoreProblem(t), std::nullopt) << "seed " << seed << ", undoing action " << before.size() - 1;
      before.pop_back();
      ++undone;
    }
    EXPECT_EQ(t.movements->GetLastMovementToUndo(), nullptr);
  }
  EXPECT_GT(undone, kSeeds * kActionsPerDeal / 2);
}

INSTANTIATE_TEST_SUITE_P(DrawModes, UndoRoundTrip,
                         ::testing::Values(RoundTripCase{DrawMode::ONE, false}, RoundTripCase{DrawMode::THREE, false},
                                           RoundTripCase{DrawMode::ONE, true}, RoundTripCase{DrawMode::THREE, true}),
                         [](const auto& info) {
                           return std::string(info.param.drawMode == DrawMode::ONE ? "DrawOne" : "DrawThree") +
                                  (info.param.resumed ? "Resumed" : "");
                         });

}  // namespace
