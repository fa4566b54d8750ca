#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "game/solver/SeedDeal.h"
#include "game/solver/SolverTableKey.h"

namespace klondike {
namespace {

SolverTable DealtTable() {
  engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
  return SeedDeal().Deal(4242);
}

TEST(SolverTableKeyTest, TablesDifferingOnlyInTheOrderOfPilesShareAKey) {
  const SolverTable table = DealtTable();
  SolverTable reordered = table;
  std::reverse(reordered.piles.begin(), reordered.piles.end());
  std::rotate(reordered.foundations.begin(), reordered.foundations.begin() + 1, reordered.foundations.end());
  SolverTable moved = table;
  moved.piles[2].faceUp.push_back(moved.piles[5].faceUp.back());
  moved.piles[5].faceUp.pop_back();
  SolverTable movedAndReordered = moved;
  std::swap(movedAndReordered.piles[0], movedAndReordered.piles[6]);
  for (DrawMode drawMode : {DrawMode::ONE, DrawMode::THREE}) {
    EXPECT_EQ(SolverTableKey::Of(reordered, drawMode), SolverTableKey::Of(table, drawMode));
    EXPECT_EQ(SolverTableKey::Of(movedAndReordered, drawMode), SolverTableKey::Of(moved, drawMode));
    EXPECT_NE(SolverTableKey::Of(moved, drawMode), SolverTableKey::Of(table, drawMode));
  }
}

TEST(SolverTableKeyTest, EveryCardsPlaceCounts) {
  const SolverTable table = DealtTable();
  // Two hidden cards change piles.
  SolverTable swappedHidden = table;
  std::swap(swappedHidden.piles[3].faceDown[0], swappedHidden.piles[6].faceDown[0]);
  // A hidden card turns up.
  SolverTable turnedUp = table;
  turnedUp.piles[4].faceUp.insert(turnedUp.piles[4].faceUp.begin(), turnedUp.piles[4].faceDown.back());
  turnedUp.piles[4].faceDown.pop_back();
  // Two stock cards change places.
  SolverTable swappedStock = table;
  std::swap(swappedStock.stock[0], swappedStock.stock[1]);
  for (const SolverTable* other : {&swappedHidden, &turnedUp, &swappedStock}) {
    EXPECT_NE(SolverTableKey::Of(*other, DrawMode::THREE), SolverTableKey::Of(table, DrawMode::THREE));
  }
}

// The same talon with more or fewer cards drawn: drawing one, any card can
// be reached from anywhere; drawing three, the drawing positions 0, 3, 6 ...
// and the end reach the same cards, the positions in between others.
TEST(SolverTableKeyTest, DrawingPositionsThatReachTheSameCardsShareAKey) {
  const SolverTable dealt = DealtTable();
  auto drawn = [&dealt](int cards) {
    SolverTable table = dealt;
    for (int i = 0; i < cards; ++i) {
      table.waste.push_back(table.stock.back());
      table.stock.pop_back();
    }
    return table;
  };
  for (int cards : {1, 2, 3, 7, 24}) {
    EXPECT_EQ(SolverTableKey::Of(drawn(cards), DrawMode::ONE), SolverTableKey::Of(drawn(0), DrawMode::ONE));
  }
  for (int cards : {3, 12, 24}) {
    EXPECT_EQ(SolverTableKey::Of(drawn(cards), DrawMode::THREE), SolverTableKey::Of(drawn(0), DrawMode::THREE));
  }
  EXPECT_NE(SolverTableKey::Of(drawn(1), DrawMode::THREE), SolverTableKey::Of(drawn(0), DrawMode::THREE));
  EXPECT_NE(SolverTableKey::Of(drawn(4), DrawMode::THREE), SolverTableKey::Of(drawn(1), DrawMode::THREE));
}

}  // namespace
}  // namespace klondike
