#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/AutoComplete.h"
#include "game/Card.h"
#include "game/Deck.h"
#include "game/Foundation.h"
#include "game/GameScoreHandler.h"
#include "game/Pile.h"
#include "game/PlayerMovementHandler.h"
#include "game/Solutioner.h"
#include "game/Stock.h"
#include "game/TableSpots.h"
#include "game/Waste.h"
#include "tests/game/TableFixture.h"

using namespace klondike;
using namespace klondike::testing;

namespace {

class SolutionerTest : public ::testing::Test {
 protected:
  void SetUp() override { t_.ClearTable(); }

  Waste& waste() { return *t_.waste; }
  Stock& stock() { return *t_.stock; }
  Foundation& foundation(int i) { return *t_.spots->Foundations[static_cast<std::size_t>(i)]; }
  Pile& pile(int i) { return t_.PileAt(i); }
  Card& card(const std::string& name) { return t_.CardNamed(name); }
  void Place(const std::string& name, TableSpot& spot, bool faceUp = true) { t_.Place(name, spot, faceUp); }
  // Every card not yet on the table, face up, spread over the piles.
  void SpreadTheRestFaceUp() {
    int lane = 0;
    for (Card* c : t_.deck->GetAllCards()) {
      if (!c->GetTableSpot()) Place(c->Owner().Name(), pile(lane++ % 7));
    }
  }

  TableFixture t_;
};

TEST_F(SolutionerTest, TapSendsAPileCardToTheFirstFittingPileUnlessAFoundationTakesIt) {
  Place("FIVE SPADES", pile(0));
  Place("SIX HEARTS", pile(2));
  Place("SIX DIAMONDS", pile(4));
  EXPECT_EQ(t_.solver->FindValidMove(card("FIVE SPADES"), PlayerMovementType::SINGLE_TAP), &pile(2));
  for (const char* name : {"ACE SPADES", "TWO SPADES", "THREE SPADES", "FOUR SPADES"}) Place(name, foundation(3));
  EXPECT_EQ(t_.solver->FindValidMove(card("FIVE SPADES"), PlayerMovementType::SINGLE_TAP), &foundation(3));
}

TEST_F(SolutionerTest, TapSendsAWasteCardToAPileBeforeAFoundation) {
  Place("ACE HEARTS", foundation(1));
  Place("TWO HEARTS", waste());
  Place("THREE CLUBS", pile(5));
  EXPECT_EQ(t_.solver->FindValidMove(card("TWO HEARTS"), PlayerMovementType::SINGLE_TAP), &pile(5));
  Place("FOUR SPADES", pile(5));
  EXPECT_EQ(t_.solver->FindValidMove(card("TWO HEARTS"), PlayerMovementType::SINGLE_TAP), &foundation(1));
  Place("KING CLUBS", waste());
  EXPECT_EQ(t_.solver->FindValidMove(card("KING CLUBS"), PlayerMovementType::SINGLE_TAP), &pile(0))
      << "the first empty pile";
  Place("QUEEN CLUBS", waste());
  EXPECT_EQ(t_.solver->FindValidMove(card("QUEEN CLUBS"), PlayerMovementType::SINGLE_TAP), nullptr);
}

TEST_F(SolutionerTest, TipPrefersTheDeepestFaceUpCardThatMakesProgress) {
  Place("TWO CLUBS", pile(0), false);
  Place("NINE HEARTS", pile(0));
  Place("EIGHT SPADES", pile(0));
  Place("TEN CLUBS", pile(3));
  Place("NINE DIAMONDS", pile(4));
  TableSpot* destination = nullptr;
  EXPECT_EQ(t_.solver->FindTip(destination), (std::vector<Card*>{&card("EIGHT SPADES"), &card("NINE HEARTS")}))
      << "the whole run, top card first, uncovering the hidden card";
  EXPECT_EQ(destination, &pile(3));
}

TEST_F(SolutionerTest, TipSkipsMovesThatMakeNoProgressAndFallsBackToTheWaste) {
  // A king alone on a pile could go to the other empty piles: no progress.
  Place("KING SPADES", pile(0));
  Place("SEVEN HEARTS", waste());
  Place("EIGHT CLUBS", pile(1));
  TableSpot* destination = nullptr;
  EXPECT_EQ(t_.solver->FindTip(destination), std::vector<Card*>{&card("SEVEN HEARTS")});
  EXPECT_EQ(destination, &pile(1));

  Place("SIX SPADES", waste());  // nothing takes it
  EXPECT_TRUE(t_.solver->FindTip(destination).empty());
  t_.ClearTable();
  Place("KING SPADES", pile(0));
  EXPECT_TRUE(t_.solver->FindTip(destination).empty()) << "an empty waste and no pile tip";
}

TEST_F(SolutionerTest, TipOnAFoundationNeedsTheTopCard) {
  Place("ACE DIAMONDS", foundation(0));
  Place("THREE CLUBS", pile(1), false);
  Place("TWO DIAMONDS", pile(1));
  TableSpot* destination = nullptr;
  EXPECT_EQ(t_.solver->FindTip(destination), std::vector<Card*>{&card("TWO DIAMONDS")});
  EXPECT_EQ(destination, &foundation(0));
}

TEST_F(SolutionerTest, MagicMoveTakesTheLowestFittingHiddenCardOfTheFirstPileThatHasOne) {
  Place("NINE CLUBS", pile(0), false);  // fits nothing
  Place("FOUR HEARTS", pile(1), false);
  Place("SIX SPADES", pile(1), false);  // fits the red seven too, but lies higher
  Place("JACK HEARTS", pile(1));
  Place("FIVE SPADES", pile(2));
  Place("SEVEN DIAMONDS", pile(3));
  Place("ACE CLUBS", pile(4), false);  // a later pile's card that fits a foundation
  Place("KING CLUBS", pile(4));
  TableSpot* destination = nullptr;
  EXPECT_EQ(t_.solver->FindMagicMove(destination), &card("FOUR HEARTS"));
  EXPECT_EQ(destination, &pile(2));

  t_.ClearTable();
  Place("QUEEN HEARTS", pile(0));
  EXPECT_EQ(t_.solver->FindMagicMove(destination), nullptr);
  EXPECT_EQ(destination, nullptr);
}

TEST_F(SolutionerTest, AutoCompleteIsAvailableWithAtMostOneWasteCardAndNothingHidden) {
  Place("KING HEARTS", waste());
  SpreadTheRestFaceUp();
  EXPECT_TRUE(t_.solver->IsAbleToAutoComplete(*t_.deck));
  Place("QUEEN HEARTS", waste());
  EXPECT_FALSE(t_.solver->IsAbleToAutoComplete(*t_.deck)) << "two waste cards";
  Place("QUEEN HEARTS", pile(0));
  Place("JACK HEARTS", stock(), false);
  EXPECT_FALSE(t_.solver->IsAbleToAutoComplete(*t_.deck)) << "a card on the stock";
  Place("JACK HEARTS", pile(1), false);
  EXPECT_FALSE(t_.solver->IsAbleToAutoComplete(*t_.deck)) << "a hidden card";
}

TEST_F(SolutionerTest, OfferRunsOnceWhenAnAttachMakesTheTableFinishable) {
  Place("KING HEARTS", pile(0), false);
  SpreadTheRestFaceUp();
  int offers = 0;
  t_.solver->SetOnAutoCompleteAvailable([&] { ++offers; });
  Place("QUEEN SPADES", pile(2));  // an attach, but a card is still hidden
  EXPECT_EQ(offers, 0);
  card("KING HEARTS").FlipUp();
  Place("QUEEN SPADES", pile(3));
  EXPECT_EQ(offers, 1);
  EXPECT_FALSE(t_.solver->IsAutoCompleteArmed());
  Place("QUEEN SPADES", pile(4));
  EXPECT_EQ(offers, 1) << "not shown again in the same match";
}

// The offer comes as soon as the table becomes finishable, also when that
// happens after the attach: a drawn card and a pile's uncovered card are
// attached face down and turn up only afterwards.
TEST_F(SolutionerTest, OfferComesWhenTheLastHiddenCardTurnsUp) {
  struct Case {
    const char* what;
    std::function<void()> lay;
    std::function<void()> play;
  };
  const Case cases[] = {
      {"the last stock card drawn", [&] { Place("KING HEARTS", stock(), false); }, [&] { t_.TouchStock(); }},
      {"the last stock card drawn in draw three",
       [&] {
         t_.settings.drawMode = DrawMode::THREE;
         Place("KING HEARTS", stock(), false);
       },
       [&] { t_.TouchStock(); }},
      {"a pile's last hidden card uncovered",
       [&] {
         Place("KING HEARTS", pile(0), false);
         Place("QUEEN SPADES", pile(0));
       },
       [&] { t_.PlayMove(card("QUEEN SPADES"), pile(6), PlayerMovementType::DRAG_AND_DROP); }},
  };
  for (const Case& c : cases) {
    t_.ClearTable();
    c.lay();
    SpreadTheRestFaceUp();
    int offers = 0;
    t_.solver->SetOnAutoCompleteAvailable([&] { ++offers; });
    c.play();
    ASSERT_TRUE(t_.Settle()) << c.what;
    EXPECT_EQ(offers, 1) << c.what;
  }
}

TEST_F(SolutionerTest, AutoCompleteSendsOnlyTheCardsNotYetHomeSuitBySuit) {
  // Spades are home already; the other suits lie face up on the piles and one on the waste.
  for (Card* c : t_.deck->GetAllCardsOrderedByValue()) {
    if (c->Suit() == CardSuit::SPADES) Place(c->Owner().Name(), foundation(2));
  }
  Place("KING DIAMONDS", waste());
  SpreadTheRestFaceUp();
  std::vector<std::string> triggers;
  AutoComplete::SetTriggerAction([&](const std::string& name) { triggers.push_back(name); });
  t_.score->SetCurrentScore(0);

  AutoComplete::StartAutoComplete(*t_.deck, *t_.spots);
  EXPECT_EQ(triggers, std::vector<std::string>{"auto_complete"});
  EXPECT_EQ(foundation(2).Suit(), CardSuit::SPADES);
  ASSERT_TRUE(t_.Settle(4000));
  EXPECT_EQ(t_.movements->GetAllMovements(PlayerMovementType::AUTO_COMPLETE).size(), 39u);
  EXPECT_EQ(t_.score->GetCurrentScore(), 390);
  for (Foundation* f : t_.spots->Foundations) {
    ASSERT_EQ(f->CardCount(), 13);
    const auto cards = f->GetAllAttachedCards();
    for (int v = 0; v < 13; ++v) {
      EXPECT_EQ(static_cast<int>(cards[static_cast<std::size_t>(v)]->Value()), v + 1);
      EXPECT_EQ(cards[static_cast<std::size_t>(v)]->Suit(), f->Suit());
    }
  }
  AutoComplete::SetTriggerAction(nullptr);
}

}  // namespace
