#include "tests/game/TableFixture.h"
#include "persistence/CardData.h"

namespace klondike::testing {
namespace {

class StockWasteTest : public TableTest {
 protected:
  // Puts the named cards on the stock (bottom first), face down.
  void FillStock(const std::vector<std::string>& names) { Lay(*stock, names, false); }
  void FillWaste(int count) {
    static const char* kNames[] = {"ACE CLUBS", "TWO CLUBS",  "THREE CLUBS", "FOUR CLUBS",
                                   "FIVE CLUBS", "SIX CLUBS", "SEVEN CLUBS", "EIGHT CLUBS",
                                   "NINE CLUBS", "TEN CLUBS"};
    for (int i = 0; i < count; ++i) Lay(*waste, {kNames[i]}, true);
    waste->ReorganizeCards();
  }
  // Every card still under the deck goes to the last pile: a replenish is
  // refused while any card hangs under the deck.
  void ParkTheRest() {
    for (Card* card : deck->GetAllCards()) {
      if (card->GetTransform().Parent() == &deck->GetTransform()) PileAt(6).AttachCard(*card, true);
    }
  }
  float WasteX() const { return waste->GetTransform().Position().x; }
  float Spacing() const { return settings.rightHanded ? -0.6f : 0.6f; }
  float X(const std::string& name) { return CardNamed(name).GetTransform().Position().x; }
  void SetHandedness(bool rightHanded) {
    settings.rightHanded = rightHanded;
    stock->UpdateSpotOrientation(rightHanded);
    waste->UpdateSpotOrientation(rightHanded);
  }
};

class HandednessTest : public StockWasteTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    StockWasteTest::SetUp();
    SetHandedness(GetParam());
  }
};

TEST_P(HandednessTest, FanOfTwoAtRest) {
  FillWaste(2);
  EXPECT_NEAR(X("ACE CLUBS"), WasteX(), 1e-5f);
  EXPECT_NEAR(X("TWO CLUBS"), WasteX() + Spacing(), 1e-5f);
  EXPECT_NEAR(waste->GetAttachingCardPosition().x, WasteX() + 2 * Spacing(), 1e-5f);
}

TEST_P(HandednessTest, FanOfFiveAtRest) {
  FillWaste(5);
  const float z3 = CardNamed("THREE CLUBS").GetTransform().Position().z;
  EXPECT_NEAR(X("ACE CLUBS"), WasteX(), 1e-5f);
  EXPECT_NEAR(X("TWO CLUBS"), WasteX(), 1e-5f);
  EXPECT_NEAR(X("THREE CLUBS"), WasteX(), 1e-5f);
  EXPECT_NEAR(X("FOUR CLUBS"), WasteX() + Spacing(), 1e-5f);
  EXPECT_NEAR(X("FIVE CLUBS"), WasteX() + 2 * Spacing(), 1e-5f);
  EXPECT_NEAR(z3, -2 * 0.025f, 1e-5f);
  EXPECT_NEAR(waste->GetAttachingCardPosition().x, WasteX() + 2 * Spacing(), 1e-5f);
}

TEST_P(HandednessTest, DrawOneOntoAWasteOfFiveShiftsTheTwoVisibleCardsBack) {
  FillWaste(5);
  FillStock({"KING SPADES", "QUEEN SPADES"});
  stock->OnBuyCard();
  Settle();
  EXPECT_TRUE(Stock::StockEnable());
  EXPECT_TRUE(Waste::WasteEnable());
  EXPECT_NEAR(X("QUEEN SPADES"), WasteX() + 2 * Spacing(), 1e-4f);
  EXPECT_NEAR(X("FIVE CLUBS"), WasteX() + Spacing(), 1e-4f);
  EXPECT_NEAR(X("FOUR CLUBS"), WasteX(), 1e-4f);
  EXPECT_TRUE(CardNamed("QUEEN SPADES").IsFacedUp());
  EXPECT_EQ(CardNamed("QUEEN SPADES").Order(), 5);
  EXPECT_EQ(waste->GetTopCard()->ToString(), "QUEEN SPADES");
  ASSERT_EQ(movements->GetAllMovements().size(), 1u);
  EXPECT_EQ(movements->GetAllMovements()[0].playerMovementType, PlayerMovementType::STOCK);
  EXPECT_EQ(movements->GetAllMovements()[0].carsdName, (std::vector<std::string>{"QUEEN SPADES"}));
  EXPECT_TRUE(scoreChanges.empty());
}

TEST_P(HandednessTest, DepartureLetsTheFanSpreadAgain) {
  FillWaste(4);
  Lay(PileAt(0), {"FIVE HEARTS"}, true);
  Card& four = CardNamed("FOUR CLUBS");
  waste->DettachCard(four);
  PileAt(0).SendCardToMe(four, PlayerMovementType::DRAG_AND_DROP, waste, 0.0f, nullptr);
  Settle();
  EXPECT_NEAR(X("THREE CLUBS"), WasteX() + 2 * Spacing(), 1e-4f);
  EXPECT_NEAR(X("TWO CLUBS"), WasteX() + Spacing(), 1e-4f);
  EXPECT_NEAR(X("ACE CLUBS"), WasteX(), 1e-4f);
  EXPECT_TRUE(Waste::WasteEnable());
  EXPECT_EQ(scoreChanges, std::vector<GameScoringType>{GameScoringType::PUT_WASTE_CARD_ON_TABLE});
}

TEST_P(HandednessTest, SwitchingSidesReLaysTheFanAtOnce) {
  FillWaste(4);
  SetHandedness(!GetParam());
  EXPECT_NEAR(X("TWO CLUBS"), WasteX(), 1e-5f);
  EXPECT_NEAR(X("THREE CLUBS"), WasteX() + Spacing(), 1e-5f);
  EXPECT_NEAR(X("FOUR CLUBS"), WasteX() + 2 * Spacing(), 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Sides, HandednessTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "RightHanded" : "LeftHanded"; });

// The animated fan shift by itself.
struct ShiftCase {
  const char* name;
  bool rightHanded;
  int input;
  int output;
  std::vector<float> startSlots;  // moving cards, top first
  std::vector<float> endSlots;
};

class FanShiftTest : public StockWasteTest, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(FanShiftTest, ShiftsEachMovingCardByItsSteps) {
  const ShiftCase& c = GetParam();
  SetHandedness(c.rightHanded);
  const char* names[] = {"ACE HEARTS", "TWO HEARTS"};
  WasteReorganizationParams params;
  params.RightHandedMode = c.rightHanded;
  params.WastePosition = waste->GetTransform().Position();
  params.TotalInputCards = c.input;
  params.totalOutputCards = c.output;
  for (std::size_t i = 0; i < c.startSlots.size(); ++i) {
    Card& card = CardNamed(names[i]);
    card.GetTransform().SetPosition({WasteX() + Spacing() * c.startSlots[i], 1.0f, -0.1f});
    params.MovingWasteCards.push_back(&card);
  }
  int ends = 0;
  params.AnimationEndAction = [&] { ++ends; };
  motion->ReorganizeWasteCards(params);
  Settle();
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(Waste::WasteEnable());
  for (std::size_t i = 0; i < c.endSlots.size(); ++i) {
    EXPECT_NEAR(X(names[i]), WasteX() + Spacing() * c.endSlots[i], 1e-4f) << names[i];
    EXPECT_NEAR(CardNamed(names[i]).GetTransform().Position().y, 1.0f, 1e-5f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FanShiftTest,
    ::testing::Values(ShiftCase{"OneArrivesRight", true, 1, 0, {2, 1}, {1, 0}},
                      ShiftCase{"OneArrivesLeft", false, 1, 0, {2, 1}, {1, 0}},
                      ShiftCase{"ThreeArriveRight", true, 3, 0, {2, 1}, {0, 0}},
                      ShiftCase{"ThreeArriveLeft", false, 3, 0, {2, 1}, {0, 0}},
                      ShiftCase{"TwoArriveLeft", false, 2, 0, {2, 1}, {0, 0}},
                      ShiftCase{"OneLeavesRight", true, 0, 1, {1, 0}, {2, 1}},
                      ShiftCase{"OneLeavesLeft", false, 0, 1, {1, 0}, {2, 1}},
                      ShiftCase{"ThreeLeaveLeft", false, 0, 3, {0, 0}, {2, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StockWasteTest, NoCardToShiftEndsAtOnce) {
  WasteReorganizationParams params;
  int ends = 0;
  params.AnimationEndAction = [&] { ++ends; };
  motion->ReorganizeWasteCards(params);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(Waste::WasteEnable());
}

TEST_F(StockWasteTest, WhichWasteCardsShift) {
  struct Case {
    int onWaste;
    int changed;
    bool input;
    std::size_t expected;
  };
  const Case cases[] = {{0, 1, true, 0}, {2, 1, true, 0}, {3, 1, true, 2}, {1, 3, true, 1}, {5, 3, true, 2},
                        {2, 1, false, 0}, {3, 1, false, 2}, {2, 2, false, 1}, {4, 1, false, 2}, {0, 3, false, 0}};
  for (const Case& c : cases) {
    deck->Clear();
    FillWaste(c.onWaste);
    EXPECT_EQ(waste->GetReorganizingCards(c.changed, c.input).size(), c.expected)
        << c.onWaste << " on the waste, " << c.changed << (c.input ? " arriving" : " leaving");
  }
}

TEST_F(StockWasteTest, DrawingOntoAnEmptyWasteLandsOnItsPlace) {
  FillStock({"KING SPADES"});
  stock->OnBuyCard();
  Settle();
  EXPECT_NEAR(X("KING SPADES"), WasteX(), 1e-4f);
  EXPECT_EQ(CardNamed("KING SPADES").Order(), 0);
  EXPECT_TRUE(CardNamed("KING SPADES").IsFacedUp());
}

TEST_F(StockWasteTest, DrawThreeWithTwoLeftFillsTheLastSlots) {
  settings.drawMode = DrawMode::THREE;
  FillWaste(3);
  FillStock({"KING SPADES", "QUEEN SPADES"});
  int saves = 0;
  stock->SetCardMoveAnimationEndAction([&] { ++saves; });
  int bought = 0;
  stock->SetOnCardBoughtAction([&] { ++bought; });
  stock->OnBuyCard();
  EXPECT_EQ(bought, 1);
  Settle();
  // The stock's top card is drawn first and lies lowest.
  EXPECT_EQ(Names(waste->GetTopCards(2)), (std::vector<std::string>{"KING SPADES", "QUEEN SPADES"}));
  EXPECT_NEAR(X("QUEEN SPADES"), WasteX() + Spacing(), 1e-4f);
  EXPECT_NEAR(X("KING SPADES"), WasteX() + 2 * Spacing(), 1e-4f);
  EXPECT_NEAR(X("THREE CLUBS"), WasteX(), 1e-4f);
  EXPECT_NEAR(X("TWO CLUBS"), WasteX(), 1e-4f);
  EXPECT_EQ(CardNamed("QUEEN SPADES").Order(), 3);
  EXPECT_EQ(CardNamed("KING SPADES").Order(), 4);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(stock->CardCount(), 0);
  ASSERT_EQ(movements->GetAllMovements().size(), 1u);
  EXPECT_EQ(movements->GetAllMovements()[0].carsdName, (std::vector<std::string>{"QUEEN SPADES", "KING SPADES"}));
}

// The fan at rest spreads its last three cards and stacks the rest under the
// first: so it lies after every draw, whatever the waste and the stock held,
// after its top card has been moved off, and after the next draw.
TEST_P(HandednessTest, EveryDrawLeavesTheFanAtRest) {
  const auto expectFanAtRest = [&](const std::string& when) {
    const std::vector<Card*> cards = waste->GetAllAttachedCards();
    const int n = static_cast<int>(cards.size());
    const int stacked = std::max(0, n - 3);
    for (int i = 0; i < n; ++i) {
      const int slot = i < stacked ? 0 : i - stacked;
      EXPECT_NEAR(cards[static_cast<std::size_t>(i)]->GetTransform().Position().x, WasteX() + slot * Spacing(),
                  1e-4f)
          << when << ": card " << i << " of " << n;
    }
  };
  const std::vector<std::string> stockCards = {"SIX SPADES", "FIVE SPADES", "FOUR SPADES",
                                               "THREE SPADES", "TWO SPADES", "ACE SPADES"};
  for (DrawMode mode : {DrawMode::ONE, DrawMode::THREE}) {
    for (int onWaste = 0; onWaste <= 6; ++onWaste) {
      for (int onStock = 1; onStock <= 3; ++onStock) {
        ClearTable();
        settings.drawMode = mode;
        FillWaste(onWaste);
        // Three more under the cards to draw now, for the draw after the move.
        FillStock(std::vector<std::string>(stockCards.begin(), stockCards.begin() + 3 + onStock));
        const std::string shape = std::string(mode == DrawMode::ONE ? "draw one, " : "draw three, ") +
                                  std::to_string(onWaste) + " on the waste, " + std::to_string(onStock) +
                                  " to draw";
        // Only the cards to draw lie on the stock for the first draw.
        std::vector<Card*> under = stock->GetAllAttachedCards();
        under.resize(3);
        for (Card* card : under) PileAt(6).AttachCard(*card, true);
        stock->OnBuyCard();
        ASSERT_TRUE(Settle()) << shape;
        expectFanAtRest(shape + ", drawn");

        PlayMove(*waste->GetTopCard(), PileAt(5), PlayerMovementType::DRAG_AND_DROP);
        ASSERT_TRUE(Settle()) << shape;
        expectFanAtRest(shape + ", top card moved off");

        for (Card* card : under) {
          PileAt(6).DettachCard(*card);
          stock->AttachCard(*card, true);
        }
        stock->OnBuyCard();
        ASSERT_TRUE(Settle()) << shape;
        expectFanAtRest(shape + ", drawn again");
      }
    }
  }
}

TEST_F(StockWasteTest, DrawThreeOntoASmallWasteFillsTheFanFromItsStart) {
  settings.drawMode = DrawMode::THREE;
  FillStock({"JACK SPADES", "QUEEN SPADES", "KING SPADES"});
  stock->OnBuyCard();
  Settle();
  EXPECT_NEAR(X("KING SPADES"), WasteX(), 1e-4f);
  EXPECT_NEAR(X("QUEEN SPADES"), WasteX() + Spacing(), 1e-4f);
  EXPECT_NEAR(X("JACK SPADES"), WasteX() + 2 * Spacing(), 1e-4f);
  for (const char* name : {"KING SPADES", "QUEEN SPADES", "JACK SPADES"}) {
    EXPECT_TRUE(CardNamed(name).IsFacedUp()) << name;
  }
}

// Saving after a draw must see the table at rest: every drawn card turned up
// at its final order, once.
TEST_F(StockWasteTest, TheDrawEndsOnceWhenTheLastCardHasTurned) {
  settings.drawMode = DrawMode::THREE;
  for (int onWaste : {0, 4}) {
    deck->Clear();
    FillWaste(onWaste);
    FillStock({"JACK SPADES", "QUEEN SPADES", "KING SPADES"});
    int saves = 0;
    bool atRest = false;
    stock->SetCardMoveAnimationEndAction([&] {
      ++saves;
      atRest = true;
      for (Card* card : waste->GetTopCards(3)) atRest = atRest && card->IsFacedUp();
      atRest = atRest && CardNamed("JACK SPADES").Order() == onWaste + 2;
    });
    stock->OnBuyCard();
    Settle();
    EXPECT_EQ(saves, 1) << onWaste << " on the waste";
    EXPECT_TRUE(atRest) << onWaste << " on the waste";
  }
}

TEST_F(StockWasteTest, AnEmptyStockOnAnEmptyWasteDoesNothing) {
  int replenished = 0;
  stock->SetReplenishAction([&] { ++replenished; });
  stock->OnBuyCard();
  Settle();
  EXPECT_TRUE(movements->GetAllMovements().empty());
  EXPECT_TRUE(scoreChanges.empty());
  EXPECT_EQ(replenished, 0);
}

TEST_F(StockWasteTest, ReplenishTurnsTheWasteOverInReverse) {
  settings.drawMode = DrawMode::THREE;
  FillWaste(10);
  ParkTheRest();
  const auto wasteOrder = Names(waste->GetAllAttachedCards());
  int replenished = 0;
  int saves = 0;
  stock->SetReplenishAction([&] { ++replenished; });
  stock->SetCardMoveAnimationEndAction([&] { ++saves; });
  stock->OnBuyCard();
  EXPECT_EQ(replenished, 1);
  // Charged as a draw-three replenish: the first ones are free, a draw-one one would cost.
  EXPECT_EQ(score->GetStockReplenishes(), 1);
  EXPECT_TRUE(scoreChanges.empty());
  Settle();
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(waste->CardCount(), 0);
  const auto stockOrder = Names(stock->GetAllAttachedCards());
  EXPECT_EQ(std::vector<std::string>(stockOrder.rbegin(), stockOrder.rend()), wasteOrder);
  for (int i = 0; i < 10; ++i) {
    Card& card = *stock->GetAllAttachedCards()[static_cast<std::size_t>(i)];
    EXPECT_FALSE(card.IsFacedUp());
    EXPECT_EQ(card.Order(), i);
    EXPECT_NEAR(card.GetTransform().Position().x, stock->GetTransform().Position().x, 1e-4f);
  }
  ASSERT_EQ(movements->GetAllMovements().size(), 1u);
  EXPECT_EQ(movements->GetAllMovements().back().playerMovementType, PlayerMovementType::REPLENISH);
  EXPECT_EQ(movements->GetAllMovements().back().carsdName, wasteOrder);
  EXPECT_EQ(movements->GetAllMovements().back().oldTableSpotName, "Waste");
  EXPECT_EQ(movements->GetAllMovements().back().newTableSpotName, "Stock");
}

TEST_F(StockWasteTest, SendingCardsBackToTheWasteRestoresItsFan) {
  FillWaste(5);
  ParkTheRest();
  const auto wasteOrder = Names(waste->GetAllAttachedCards());
  stock->OnBuyCard();
  Settle();
  int ends = 0;
  motion->SendCardsBackToWaste(stock->GetAllAttachedCards(), *stock, *waste, [&] { ++ends; });
  Settle();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Names(waste->GetAllAttachedCards()), wasteOrder);
  EXPECT_NEAR(X("FIVE CLUBS"), WasteX() + 2 * Spacing(), 1e-4f);
  EXPECT_NEAR(X("FOUR CLUBS"), WasteX() + Spacing(), 1e-4f);
  EXPECT_NEAR(X("THREE CLUBS"), WasteX(), 1e-4f);
  EXPECT_TRUE(CardNamed("ACE CLUBS").IsFacedUp());
}

TEST_F(StockWasteTest, ReplenishIsRefusedWhileACardIsLifted) {
  FillWaste(3);
  ParkTheRest();
  Card& lifted = CardNamed("KING HEARTS");
  PileAt(6).DettachCard(lifted);
  ASSERT_TRUE(deck->AreThereDettachedCards());
  stock->OnBuyCard();
  Settle();
  EXPECT_TRUE(movements->GetAllMovements().empty());
  EXPECT_TRUE(scoreChanges.empty());
  EXPECT_EQ(waste->CardCount(), 3);
}

TEST_F(StockWasteTest, SavedWasteCardsTakeTheirFanSlots) {
  settings.rightHanded = false;
  struct Case {
    int total;
    int order;
    float slot;
  };
  const Case cases[] = {{5, 0, 0}, {5, 2, 0}, {5, 3, 1}, {5, 4, 2}, {2, 0, 0}, {2, 1, 1}, {1, 0, 0}};
  for (const Case& c : cases) {
    const glm::vec3 p =
        waste->GetNextAttachmentPosition(CardNamed("ACE SPADES"), CardData{"ACE SPADES", c.order, true}, c.total);
    EXPECT_NEAR(p.x, WasteX() + 0.6f * c.slot, 1e-5f) << c.total << "/" << c.order;
  }
}

TEST_F(StockWasteTest, ParamsDescribeThemselvesForTheLog) {
  WasteReorganizationParams params;
  params.RightHandedMode = false;
  params.MovingWasteCards = {&CardNamed("ACE SPADES")};
  params.TotalInputCards = 1;
  EXPECT_EQ(params.ToString(),
            "\nrightHandedMode: False\nmovingWasteCards[0]: ACE SPADES\ntotalInputCards: 1\ntotalOutputCards: 0");
}

}  // namespace
}  // namespace klondike::testing
