// The solver's table of a seed against the animated opening show of the same
// seed: shuffle, split, merge, deal pile by pile, pile tops turned up.
#include "game/solver/LiveTableConverter.h"
#include "game/solver/SeedDeal.h"
#include "tests/animation/AnimatedTableTest.h"

namespace klondike::testing {
namespace {

class SeedDealAnimationTest : public AnimatedTableTest {};

TEST_F(SeedDealAnimationTest, TheAnimatedDealLaysOutTheSeedsTable) {
  SeedDeal dealer;
  for (std::int32_t seed : {3, 2147483646}) {
    SCOPED_TRACE(seed);
    deck->Clear();
    Deck::SetGameSeed(seed);
    const std::vector<Card*> cards = deck->Shuffle();
    const std::vector<Pile*> piles(spots->Piles.begin(), spots->Piles.end());
    animation->DistributeCardsOnTable(cards, *stock, piles, nullptr, nullptr);
    RunFor(2.0f);
    animation->RevealTopPileCards(piles, nullptr, nullptr);
    RunFor(1.0f);
    const std::optional<SolverTable> dealt = LiveTableConverter::Read(*spots);
    ASSERT_TRUE(dealt.has_value());
    EXPECT_EQ(*dealt, dealer.Deal(seed)) << dealt->ToString();
  }
}

}  // namespace
}  // namespace klondike::testing
