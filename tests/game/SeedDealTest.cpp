#include "game/solver/SeedDeal.h"

#include "engine/core/Random.h"
#include "game/solver/LiveTableConverter.h"
#include "tests/game/MatchDoubles.h"
#include "tests/game/TableFixture.h"

namespace klondike::testing {
namespace {

// A new match with the seed chosen, through the match handler: the shuffle,
// the opening show's deal and the pile tops turned up.
TEST(SeedDealTest, ANewMatchOfTheSeedLaysOutTheSeedsTable) {
  SeedDeal dealer;
  for (std::int32_t seed : {1, 42, 2147483646}) {
    SCOPED_TRACE(seed);
    MatchDoubles doubles;
    TableFixture live(DrawMode::ONE, TestTableMotion(), doubles.Services());
    live.table.gameHandlerObject->SetActive(true);
    Deck::SetChoosenGameSeed(seed);
    live.gameHandler->StartGame(ScreenID::MAIN, PlayerMode::SINGLEPLAYER);
    Deck::SetChoosenGameSeed(0);
    ASSERT_TRUE(live.Settle());
    ASSERT_EQ(Deck::GameSeed(), seed);
    const std::optional<SolverTable> dealt = LiveTableConverter::Read(*live.spots);
    ASSERT_TRUE(dealt.has_value());
    EXPECT_EQ(*dealt, dealer.Deal(seed)) << dealt->ToString();
  }
}

TEST(SeedDealTest, DealingLeavesTheMatchSeedsAndTheGeneratorAsTheyWere) {
  Deck::SetGameSeed(77);
  Deck::SetChoosenGameSeed(5);
  engine::Random::Global().InitState(99);
  engine::Random expected = engine::Random::Global();
  const SolverTable table = SeedDeal().Deal(123);
  EXPECT_EQ(table.Problem(), "");
  EXPECT_EQ(Deck::GameSeed(), 77);
  EXPECT_EQ(Deck::ChoosenGameSeed(), 5);
  EXPECT_EQ(engine::Random::Global().NextUInt(), expected.NextUInt());
  Deck::SetChoosenGameSeed(0);
}

TEST(SeedDealTest, DifferentSeedsDealDifferentTables) {
  SeedDeal dealer;
  EXPECT_EQ(dealer.Deal(9), dealer.Deal(9));
  EXPECT_NE(dealer.Deal(9), dealer.Deal(10));
}

}  // namespace
}  // namespace klondike::testing
