// The tables the undo history gives back, worked out on solver tables, must be
// the tables the real undo brings back: random moves, magic wands, draws and
// replenishes are played on deals in both draw modes, the table read after
// each, and the history's table k steps back compared with what was read then.
#include "game/solver/UndoHistory.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/PlayerMovementHandler.h"
#include "game/solver/LiveTableConverter.h"
#include "tests/game/TableFixture.h"

namespace klondike::testing {
namespace {

class UndoHistoryTest : public ::testing::TestWithParam<DrawMode> {};

TEST_P(UndoHistoryTest, EveryStepBackIsTheTableAsItWasBeforeThatAction) {
  for (int seed = 1; seed <= 12; ++seed) {
    TableFixture t(GetParam());
    t.Deal(seed * 104729);
    engine::Random random(static_cast<std::uint32_t>(seed));
    std::vector<SolverTable> seen{*LiveTableConverter::Read(*t.spots)};
    int magicWands = 0;
    for (int i = 0; i < 50 && t.PlayRandomAction(random, magicWands); ++i) {
      ASSERT_TRUE(t.Settle());
      // A tip in between is no step back.
      if (i % 7 == 0) t.movements->SaveMovement(PlayerMovement(PlayerMovementType::TIP));
      std::optional<SolverTable> table = LiveTableConverter::Read(*t.spots);
      ASSERT_TRUE(table.has_value());
      seen.push_back(std::move(*table));
    }
    const std::vector<SolverTable> history =
        UndoHistory::Tables(seen.back(), t.movements->GetAllMovements(), static_cast<int>(seen.size()));
    ASSERT_EQ(history.size(), seen.size()) << "seed " << seed;
    for (std::size_t k = 0; k < history.size(); ++k) {
      ASSERT_EQ(history[k], seen[seen.size() - 1 - k]) << "seed " << seed << ", " << k << " steps back";
    }
    // The limit on presses is kept.
    EXPECT_EQ(UndoHistory::Tables(seen.back(), t.movements->GetAllMovements(), 3).size(), 4u);
  }
}

INSTANTIATE_TEST_SUITE_P(DrawModes, UndoHistoryTest, ::testing::Values(DrawMode::ONE, DrawMode::THREE),
                         [](const auto& info) { return info.param == DrawMode::ONE ? "DrawOne" : "DrawThree"; });

TEST(UndoHistory, StopsAtAMovementTheTableDoesNotHold) {
  TableFixture t;
  t.Deal(7);
  t.TouchStock();
  ASSERT_TRUE(t.Settle());
  SolverTable table = *LiveTableConverter::Read(*t.spots);
  // The drawn card is no longer on the waste.
  std::swap(table.waste.back(), table.stock.front());
  EXPECT_EQ(UndoHistory::Tables(table, t.movements->GetAllMovements(), 10).size(), 1u);
}

}  // namespace
}  // namespace klondike::testing
