#include "tests/animation/AnimatedTableTest.h"
#include "animation/TableDemo.h"

namespace klondike::testing {
namespace {

class DealTest : public AnimatedTableTest {
 protected:
  std::vector<Card*> Shuffled(int seed) {
    Deck::SetGameSeed(seed);
    return deck->Shuffle();
  }
  std::vector<Pile*> Piles() { return {spots->Piles.begin(), spots->Piles.end()}; }
};

TEST_F(DealTest, SplitPutsEvenCardsLeftAndOddCardsRight) {
  auto cards = Shuffled(42);
  int ends = 0;
  animation->PrepareCardsToBeShuffled(cards, [&] { ++ends; });
  RunFor(1.1f);
  EXPECT_EQ(ends, 0);
  RunFor(0.2f);
  EXPECT_EQ(ends, 1);
  const glm::vec3 p50 = cards[50]->GetTransform().Position();
  EXPECT_NEAR(p50.x, -1.5f, 1e-4f);
  EXPECT_NEAR(p50.y, -4.0f, 1e-4f);
  EXPECT_NEAR(p50.z, -3.9375f, 1e-4f);
  const glm::vec3 p51 = cards[51]->GetTransform().Position();
  EXPECT_NEAR(p51.x, 1.5f, 1e-4f);
  EXPECT_NEAR(p51.z, -3.0f - 0.025f * 25 - 0.00625f * 51, 1e-4f);
  const glm::vec3 e0 = cards[0]->GetTransform().EulerAngles();
  EXPECT_NEAR(e0.y, 30.0f, 1e-2f);
  EXPECT_NEAR(e0.z, 345.0f, 1e-2f);
}

TEST_F(DealTest, MergeStacksTheCardsFlatInShuffledOrder) {
  auto cards = Shuffled(42);
  animation->PrepareCardsToBeShuffled(cards, nullptr);
  RunFor(1.3f);
  int starts = 0;
  int ends = 0;
  animation->ShuffleCards(cards, [&] { ++starts; }, [&] { ++ends; });
  Tick();
  EXPECT_EQ(starts, 1);
  RunFor(1.35f);
  EXPECT_EQ(ends, 0);
  RunFor(0.1f);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(starts, 1);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const glm::vec3 p = cards[i]->GetTransform().Position();
    EXPECT_NEAR(p.x, 0.0f, 1e-4f);
    EXPECT_NEAR(p.y, -3.0f, 1e-4f);
    EXPECT_NEAR(p.z, -0.025f * static_cast<float>(i), 1e-4f);
    EXPECT_FALSE(cards[i]->IsFacedUp());
  }
}

TEST_F(DealTest, DealLaysTheCardsOutByIndexWithConsecutiveOrders) {
  int attaches = 0;
  spots->SetMovementDoneListener([&] { ++attaches; });
  auto cards = Shuffled(42);
  animation->DistributeCardsOnTable(cards, *stock, Piles(), nullptr, nullptr);
  RunFor(2.0f);

  EXPECT_EQ(stock->CardCount(), 24);
  auto stockCards = stock->GetAllAttachedCards();
  for (int k = 0; k < 24; ++k) {
    EXPECT_EQ(stockCards[static_cast<std::size_t>(k)], cards[static_cast<std::size_t>(28 + k)]);
    EXPECT_EQ(stockCards[static_cast<std::size_t>(k)]->Order(), k);
  }
  int index = 27;
  for (int j = 0; j < 7; ++j) {
    auto pileCards = PileAt(j).GetAllAttachedCards();
    ASSERT_EQ(pileCards.size(), static_cast<std::size_t>(j + 1));
    for (int k = 0; k <= j; ++k, --index) {
      Card* card = pileCards[static_cast<std::size_t>(k)];
      EXPECT_EQ(card, cards[static_cast<std::size_t>(index)]) << "pile " << j + 1 << " card " << k;
      EXPECT_EQ(card->Order(), k);
      EXPECT_FALSE(card->IsFacedUp());
      EXPECT_EQ(card->GetTableSpot(), &PileAt(j));
      EXPECT_EQ(card->Face()->SortingLayerName(), "AttachedCard");
      const glm::vec3 p = card->GetTransform().Position();
      const glm::vec3 pile = PileAt(j).GetTransform().Position();
      EXPECT_NEAR(p.x, pile.x, 1e-4f);
      EXPECT_NEAR(p.y, pile.y - 0.3f * static_cast<float>(k), 1e-4f);
      EXPECT_NEAR(p.z, -0.025f * static_cast<float>(k), 1e-4f);
    }
  }
  EXPECT_EQ(PileAt(6).GetTopCard(), cards[0]);
  EXPECT_FALSE(deck->AreThereDettachedCards());
  // Every attach ran the spots' attach callback.
  EXPECT_EQ(attaches, 52);
}

TEST_F(DealTest, SameSeedDealsTheSameTable) {
  auto deal = [&](int seed) {
    deck->Clear();
    auto cards = Shuffled(seed);
    animation->DistributeCardsOnTable(cards, *stock, Piles(), nullptr, nullptr);
    RunFor(2.0f);
    std::vector<std::string> layout;
    for (TableSpot* spot : spots->GetAllTableSpots()) {
      for (auto& name : Names(spot->GetAllAttachedCards())) layout.push_back(spot->Owner().Name() + ":" + name);
    }
    return layout;
  };
  const auto first = deal(7);
  deal(8);
  EXPECT_EQ(deal(7), first);
  EXPECT_EQ(first.size(), 52u);
}

TEST_F(DealTest, DealCallbacksFireOnceWhenThePileCardsFly) {
  auto cards = Shuffled(42);
  int starts = 0;
  int ends = 0;
  bool lastCardAttachedAtEnd = false;
  animation->DistributeCardsOnTable(
      cards, *stock, Piles(), [&] { ++starts; },
      [&] {
        ++ends;
        lastCardAttachedAtEnd = cards[0]->GetTableSpot() == &PileAt(6) && PileAt(6).CardCount() == 7;
      });
  // The stock cards fly for 0.2 s; the pile deal starts only after they land.
  RunFor(0.15f);
  EXPECT_EQ(starts, 0);
  RunFor(0.1f);
  EXPECT_EQ(stock->CardCount(), 24);
  RunFor(0.05f);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(ends, 0);
  // The 28th card starts 1.08 s after the first and lands 0.06 s later.
  RunFor(1.0f);
  EXPECT_EQ(ends, 0);
  RunFor(0.3f);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(lastCardAttachedAtEnd);
  RunFor(1.0f);
  EXPECT_EQ(ends, 1);
}

TEST_F(DealTest, TooFewCardsDealNothing) {
  auto cards = Shuffled(42);
  cards.resize(28);
  int calls = 0;
  animation->DistributeCardsOnTable(cards, *stock, Piles(), [&] { ++calls; }, [&] { ++calls; });
  RunFor(2.0f);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(stock->CardCount(), 0);
  EXPECT_EQ(PileAt(0).CardCount(), 0);
}

TEST_F(DealTest, PileTopsTurnUpOneAfterAnother) {
  auto cards = Shuffled(42);
  animation->DistributeCardsOnTable(cards, *stock, Piles(), nullptr, nullptr);
  RunFor(2.0f);
  int starts = 0;
  int ends = 0;
  animation->RevealTopPileCards(Piles(), [&] { ++starts; }, [&] { ++ends; });
  Tick();
  EXPECT_EQ(starts, 1);
  // Seven flips starting 0.08 s apart, 0.2 s each: the last ends at 0.68 s.
  RunFor(0.62f);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(PileAt(5).GetTopCard()->IsFacedUp());
  EXPECT_FALSE(PileAt(6).GetTopCard()->IsFacedUp());
  RunFor(0.1f);
  EXPECT_EQ(ends, 1);
  for (int j = 0; j < 7; ++j) {
    EXPECT_TRUE(PileAt(j).GetTopCard()->IsFacedUp());
    EXPECT_EQ(PileAt(j).GetRevealedCards().size(), 1u);
  }
}

}  // namespace
}  // namespace klondike::testing

namespace klondike::testing {
namespace {

TEST(TableDemoTest, DealsTheSeedAndTurnsUpThePileTops) {
  engine::Scene scene;
  bool ready = false;
  Table table = TableDemo::Start(scene, 42, {}, [&] { ready = true; });
  // Split 1.2 s, merge 1.42 s, stock 0.2 s, piles 1.14 s, tops 0.68 s.
  for (int i = 0; i < 60 * 4; ++i) scene.Tick(1.0f / 60.0f);
  EXPECT_FALSE(ready);
  for (int i = 0; i < 60; ++i) scene.Tick(1.0f / 60.0f);
  EXPECT_TRUE(ready);
  const auto& cards = table.deck->GetAllCards();
  for (int j = 0; j < 7; ++j) {
    Pile& pile = *table.tableSpots->Piles[static_cast<std::size_t>(j)];
    EXPECT_EQ(pile.CardCount(), j + 1);
    EXPECT_TRUE(pile.GetTopCard()->IsFacedUp());
    EXPECT_EQ(pile.GetRevealedCards().size(), 1u);
  }
  EXPECT_EQ(table.tableSpots->Piles[6]->GetTopCard(), cards[0]);
  EXPECT_EQ(table.tableSpots->StockSpot->CardCount(), 24);
  EXPECT_EQ(Deck::GameSeed(), 42);
}

}  // namespace
}  // namespace klondike::testing
