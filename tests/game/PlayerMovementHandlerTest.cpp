#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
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
#include "persistence/PreferenceKeys.h"
#include "persistence/Preferences.h"
#include "tests/game/TableFixture.h"

using namespace klondike;
using namespace klondike::testing;

namespace {

class PlayerMovementHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetListener(
        [](engine::LogLevel level, std::string_view, void* self) {
          if (level != engine::LogLevel::Info) ++static_cast<PlayerMovementHandlerTest*>(self)->problems_;
        },
        this);
    t_.ClearTable();
  }
  void TearDown() override { engine::Log::SetListener(nullptr, nullptr); }

  Stock& stock() { return *t_.stock; }
  Waste& waste() { return *t_.waste; }
  Foundation& foundation(int i) { return *t_.spots->Foundations[static_cast<std::size_t>(i)]; }
  Card& card(const std::string& name) { return t_.CardNamed(name); }
  std::vector<PlayerMovementType> Types() const {
    std::vector<PlayerMovementType> types;
    for (const auto& m : t_.movements->GetAllMovements()) types.push_back(m.playerMovementType);
    return types;
  }
  // Puts every card not yet on the table onto the stock, face down.
  void FillStock() {
    for (Card* c : t_.deck->GetAllCards()) {
      if (!c->GetTableSpot()) t_.Place(c->Owner().Name(), stock(), false);
    }
  }

  TableFixture t_;
  int problems_ = 0;
};

TEST_F(PlayerMovementHandlerTest, UndoTakesTheLastMoveAndLeavesLaterTipsAndUndos) {
  t_.Place("KING SPADES", t_.PileAt(0), true);
  t_.Place("QUEEN HEARTS", t_.PileAt(1), true);
  FillStock();
  t_.PlayMove(card("QUEEN HEARTS"), t_.PileAt(0), PlayerMovementType::DRAG_AND_DROP);
  ASSERT_TRUE(t_.Settle());
  t_.movements->SaveMovement(PlayerMovement(PlayerMovementType::TIP));
  t_.movements->SaveMovement(PlayerMovement(PlayerMovementType::UNDO));

  const PlayerMovement* last = t_.movements->GetLastMovementToUndo();
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->playerMovementType, PlayerMovementType::DRAG_AND_DROP);
  EXPECT_EQ(t_.movements->GetLastMovedCard(), nullptr) << "the last movement, an undo, has no cards";

  t_.Undo();
  EXPECT_EQ(Types(), (std::vector<PlayerMovementType>{PlayerMovementType::TIP, PlayerMovementType::UNDO}));
  EXPECT_EQ(Preferences::GetPlayerMovements().size(), 2u) << "the shortened list is stored";
  EXPECT_EQ(card("QUEEN HEARTS").GetTableSpot(), &t_.PileAt(1));
  EXPECT_EQ(t_.movements->GetLastMovementToUndo(), nullptr);

  int completions = 0;
  t_.movements->UndoMovement([&] { ++completions; });
  EXPECT_EQ(completions, 0) << "nothing to undo does nothing";
  EXPECT_EQ(Types().size(), 2u);
}

TEST_F(PlayerMovementHandlerTest, QueriesOfTheList) {
  EXPECT_EQ(t_.movements->GetLastMovementToUndo(), nullptr);
  EXPECT_EQ(t_.movements->GetLastMovedCard(), nullptr);
  t_.movements->SaveMovement(PlayerMovement(PlayerMovementType::MAGIC_WAND));
  t_.movements->SaveMovement(PlayerMovement({&card("TWO CLUBS"), &card("ACE HEARTS")}, &t_.PileAt(0), &t_.PileAt(1),
                                           PlayerMovementType::SINGLE_TAP, false));
  t_.movements->SaveMovement(PlayerMovement(PlayerMovementType::MAGIC_WAND));
  EXPECT_EQ(t_.movements->GetAllMovements(PlayerMovementType::MAGIC_WAND).size(), 2u);
  EXPECT_TRUE(t_.movements->GetAllMovements(PlayerMovementType::STOCK).empty());
  EXPECT_EQ(t_.movements->GetAllMovements()[1].carsdName, (std::vector<std::string>{"TWO CLUBS", "ACE HEARTS"}));
  t_.movements->ClearPlayerMovements();
  EXPECT_TRUE(t_.movements->GetAllMovements().empty());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(PreferenceKeys::PLAYER_MOVEMENTS));
}

TEST_F(PlayerMovementHandlerTest, UndoTurnsTheUncoveredCardDownBeforeTheCardsFlyBack) {
  t_.Place("NINE CLUBS", t_.PileAt(0), false);
  t_.Place("EIGHT HEARTS", t_.PileAt(0), true);
  t_.Place("SEVEN SPADES", t_.PileAt(0), true);
  t_.Place("NINE SPADES", t_.PileAt(3), true);
  FillStock();
  const TableState before = t_.State();
  t_.score->SetCurrentScore(0);
  t_.PlayMove(card("EIGHT HEARTS"), t_.PileAt(3), PlayerMovementType::DRAG_AND_DROP);
  ASSERT_TRUE(t_.Settle());
  EXPECT_TRUE(card("NINE CLUBS").IsFacedUp());
  EXPECT_EQ(t_.score->GetCurrentScore(), 5) << "the reveal";
  ASSERT_EQ(t_.movements->GetAllMovements().size(), 1u);
  EXPECT_TRUE(t_.movements->GetAllMovements()[0].needsFlip);
  EXPECT_EQ(t_.movements->GetAllMovements()[0].carsdName, (std::vector<std::string>{"EIGHT HEARTS", "SEVEN SPADES"}));

  t_.Undo();
  EXPECT_FALSE(card("NINE CLUBS").IsFacedUp());
  EXPECT_EQ(t_.State(), before);
  EXPECT_EQ(t_.score->GetCurrentScore(), 5) << "undo gives back no points";
}

TEST_F(PlayerMovementHandlerTest, UndoOfAThreeCardDrawRestoresTheStockAndTheFan) {
  t_.settings.drawMode = DrawMode::THREE;
  for (const char* name : {"ACE SPADES", "TWO SPADES", "THREE SPADES", "FOUR SPADES"}) t_.Place(name, waste(), true);
  FillStock();
  const TableState before = t_.State();
  const std::vector<Card*> top = stock().GetTopCards(3);
  t_.TouchStock();
  ASSERT_TRUE(t_.Settle());
  ASSERT_EQ(waste().CardCount(), 7);
  EXPECT_EQ(t_.movements->GetAllMovements().back().GetCards(), top) << "stock top first";
  t_.Undo();
  EXPECT_EQ(t_.State(), before);
  EXPECT_EQ(stock().GetTopCards(3), top);
  for (Card* c : top) EXPECT_FALSE(c->IsFacedUp());
}

TEST_F(PlayerMovementHandlerTest, UndoOfAReplenishPutsTheCardsBackOnTheWasteFaceUp) {
  t_.settings.drawMode = DrawMode::THREE;
  for (Card* c : t_.deck->GetAllCards()) {
    if (c->Suit() == CardSuit::HEARTS) {
      t_.Place(c->Owner().Name(), waste(), true);
    } else {
      t_.Place(c->Owner().Name(), t_.PileAt(static_cast<int>(c->Suit()) % 7), true);
    }
  }
  const TableState before = t_.State();
  t_.TouchStock();
  ASSERT_TRUE(t_.Settle());
  EXPECT_EQ(stock().CardCount(), 13);
  EXPECT_EQ(t_.movements->GetAllMovements().back().playerMovementType, PlayerMovementType::REPLENISH);
  t_.Undo();
  EXPECT_EQ(t_.State(), before);
  EXPECT_EQ(t_.score->GetStockReplenishes(), 1) << "the replenish counter stays";
}

// A replenish and its undo give back the table exactly, whatever the waste
// held, and the next draw then lands on a free fan slot.
TEST_F(PlayerMovementHandlerTest, UndoOfAReplenishGivesBackTheFanForEveryWasteSize) {
  const char* wasteCards[] = {"ACE HEARTS", "TWO HEARTS", "THREE HEARTS", "FOUR HEARTS", "FIVE HEARTS"};
  for (int onWaste = 1; onWaste <= 5; ++onWaste) {
    t_.ClearTable();
    for (int i = 0; i < onWaste; ++i) t_.Place(wasteCards[i], waste(), true);
    for (Card* c : t_.deck->GetAllCards()) {
      if (!c->GetTableSpot()) t_.Place(c->Owner().Name(), t_.PileAt(6), true);
    }
    const TableState before = t_.State();
    t_.TouchStock();
    ASSERT_TRUE(t_.Settle());
    ASSERT_EQ(stock().CardCount(), onWaste);
    t_.Undo();
    EXPECT_EQ(t_.State(), before) << onWaste << " on the waste";

    // The next draw: the replenish again, then one card back onto the waste.
    t_.TouchStock();
    ASSERT_TRUE(t_.Settle());
    t_.TouchStock();
    ASSERT_TRUE(t_.Settle());
    const glm::vec3 first = waste().GetTopCard()->GetTransform().Position();
    EXPECT_NEAR(first.x, waste().GetTransform().Position().x, 1e-4f) << onWaste << " on the waste";
  }
}

TEST_F(PlayerMovementHandlerTest, UndoOfAMagicWandPutsTheCardBackIntoTheMiddleOfItsPileFaceDown) {
  // Pile 1: two hidden cards, the hidden SIX HEARTS at order 2, then two open cards.
  t_.Place("TWO CLUBS", t_.PileAt(0), false);
  t_.Place("THREE CLUBS", t_.PileAt(0), false);
  t_.Place("SIX HEARTS", t_.PileAt(0), false);
  t_.Place("TEN DIAMONDS", t_.PileAt(0), true);
  t_.Place("NINE SPADES", t_.PileAt(0), true);
  t_.Place("SEVEN CLUBS", t_.PileAt(4), true);
  FillStock();
  const TableState before = t_.State();

  TableSpot* destination = nullptr;
  Card* magic = t_.solver->FindMagicMove(destination);
  ASSERT_EQ(magic, &card("SIX HEARTS"));
  ASSERT_EQ(destination, &t_.PileAt(4));
  t_.PlayMagicWand(*magic, *destination);
  ASSERT_TRUE(t_.Settle());
  EXPECT_EQ(t_.PileAt(0).CardCount(), 4);
  ASSERT_EQ(t_.movements->GetAllMovements(PlayerMovementType::MAGIC_WAND).size(), 1u);
  EXPECT_EQ(t_.movements->GetAllMovements().back().oldCardOrder, 2);

  t_.Undo();
  EXPECT_EQ(t_.State(), before);
  EXPECT_FALSE(card("SIX HEARTS").IsFacedUp());
  EXPECT_EQ(card("SIX HEARTS").Order(), 2);
  EXPECT_TRUE(t_.movements->GetAllMovements(PlayerMovementType::MAGIC_WAND).empty()) << "the wand is given back";
}

TEST_F(PlayerMovementHandlerTest, AutoCompleteMovementComesBackOnlyWhereItFits) {
  // A waste card sent home comes back to the waste.
  t_.Place("ACE HEARTS", waste(), true);
  t_.Place("SIX SPADES", t_.PileAt(0), true);
  t_.Place("FIVE HEARTS", t_.PileAt(0), true);
  for (const char* name : {"ACE SPADES", "TWO SPADES", "THREE SPADES", "FOUR SPADES", "FIVE SPADES"}) {
    t_.Place(name, foundation(1), true);
  }
  FillStock();
  const TableState before = t_.State();
  foundation(0).SendCardToMe(card("ACE HEARTS"), PlayerMovementType::AUTO_COMPLETE, &waste(), 0.0f, nullptr);
  ASSERT_TRUE(t_.Settle());
  t_.Undo();
  EXPECT_EQ(t_.State(), before);

  // The SIX SPADES went home from under the FIVE HEARTS: it cannot lie on the five, so it stays.
  t_.movements->ClearPlayerMovements();
  foundation(1).SendCardToMe(card("SIX SPADES"), PlayerMovementType::AUTO_COMPLETE, &t_.PileAt(0), 0.0f, nullptr);
  ASSERT_TRUE(t_.Settle());
  const TableState home = t_.State();
  t_.Undo();
  EXPECT_TRUE(t_.movements->GetAllMovements().empty());
  TableState expected = home;
  expected.movements.clear();
  EXPECT_EQ(t_.State(), expected);
  EXPECT_EQ(problems_, 0);
}

TEST_F(PlayerMovementHandlerTest, ResumedListIsLinkedToTheTableAndCanBeUndone) {
  t_.Place("KING SPADES", t_.PileAt(0), true);
  t_.Place("QUEEN HEARTS", t_.PileAt(1), true);
  FillStock();
  const TableState before = t_.State();
  t_.movements->SaveMovement(PlayerMovement(PlayerMovementType::TIP));
  t_.PlayMove(card("QUEEN HEARTS"), t_.PileAt(0), PlayerMovementType::SINGLE_TAP);
  ASSERT_TRUE(t_.Settle());

  // The app closes: the list in memory is gone, the stored one stays.
  PlayerMovementHandler& fresh = t_.scene.CreateObject("Resumed").AddComponent<PlayerMovementHandler>();
  fresh.SetTableMotion(t_.motion);
  fresh.SetSoundEffects(t_.table.services.soundEffects);
  auto restored = fresh.GetAllMovementsFromPreferences(*t_.deck, *t_.spots);
  ASSERT_TRUE(restored.has_value());
  ASSERT_EQ(restored->size(), 2u);
  EXPECT_EQ((*restored)[1].GetCards(), (std::vector<Card*>{&card("QUEEN HEARTS")}));
  EXPECT_EQ((*restored)[1].GetOldTableSpot(), &t_.PileAt(1));
  EXPECT_EQ((*restored)[1].GetNewTableSpot(), &t_.PileAt(0));
  EXPECT_EQ(fresh.GetAllMovements().size(), 2u);
  EXPECT_EQ(fresh.GetLastMovedCard(), &card("QUEEN HEARTS"));

  int completions = 0;
  fresh.UndoMovement([&] { ++completions; });
  ASSERT_TRUE(t_.Settle());
  EXPECT_EQ(completions, 1);
  ASSERT_EQ(fresh.GetAllMovements().size(), 1u);
  EXPECT_EQ(fresh.GetAllMovements()[0].playerMovementType, PlayerMovementType::TIP);
  TableState now = t_.State();
  now.movements = before.movements;  // the table's own handler still holds its stale list
  EXPECT_EQ(now, before);

  auto undoable = fresh.GetAllMovementsPossibleToUndoFromPreferences(*t_.deck, *t_.spots);
  ASSERT_TRUE(undoable.has_value());
  EXPECT_EQ(undoable->size(), 1u);
}

TEST_F(PlayerMovementHandlerTest, StoredListNamingAMissingCardOrTypeStopsTheRestore) {
  for (
      const char* text :
      {R"({"array":[{"carsdName":["ACE SPADES"],"playerMovementType":1},{"carsdName":["ELEVEN STARS"],"playerMovementType":1}]})",
       R"({"array":[{"playerMovementType":42}]})"}) {
    engine::PlayerPrefs::SetString(PreferenceKeys::PLAYER_MOVEMENTS, text);
    problems_ = 0;
    EXPECT_FALSE(t_.movements->GetAllMovementsFromPreferences(*t_.deck, *t_.spots).has_value()) << text;
    EXPECT_TRUE(t_.movements->GetAllMovements().empty());
    EXPECT_EQ(problems_, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString(PreferenceKeys::PLAYER_MOVEMENTS), text) << "the store is left alone";
  }
}

TEST_F(PlayerMovementHandlerTest, DamagedListReadsAsEmpty) {
  engine::PlayerPrefs::SetString(PreferenceKeys::PLAYER_MOVEMENTS, R"({"array":[{"carsdName":["ACE SPA)");
  auto restored = t_.movements->GetAllMovementsFromPreferences(*t_.deck, *t_.spots);
  ASSERT_TRUE(restored.has_value());
  EXPECT_TRUE(restored->empty());
  EXPECT_EQ(problems_, 1);
}

TEST_F(PlayerMovementHandlerTest, MovementTheTableNoLongerMatchesIsDroppedWithoutMovingCards) {
  t_.Place("KING SPADES", t_.PileAt(0), true);
  t_.Place("QUEEN HEARTS", t_.PileAt(1), true);
  FillStock();
  // A stored move whose card is not where it says, and one to a spot that does not exist.
  engine::PlayerPrefs::SetString(
      PreferenceKeys::PLAYER_MOVEMENTS,
      R"({"array":[{"carsdName":["QUEEN HEARTS"],"oldTableSpotName":"Pile1","newTableSpotName":"Nowhere","playerMovementType":1},)"
      R"({"carsdName":["QUEEN HEARTS"],"oldTableSpotName":"Pile3","newTableSpotName":"Pile1","playerMovementType":2}]})");
  ASSERT_TRUE(t_.movements->GetAllMovementsFromPreferences(*t_.deck, *t_.spots).has_value());
  EXPECT_EQ(t_.movements->GetAllMovements()[0].GetNewTableSpot(), nullptr);
  const TableState table = t_.State();
  problems_ = 0;
  t_.Undo();
  t_.Undo();
  EXPECT_TRUE(t_.movements->GetAllMovements().empty());
  TableState now = t_.State();
  now.movements = table.movements;
  EXPECT_EQ(now, table);
  EXPECT_EQ(problems_, 2);
}

// A damaged list (found by fuzzing) with a tap from the stock to the waste:
// its undo would lay a face-up card on the stock, so it is dropped instead.
TEST_F(PlayerMovementHandlerTest, TapFromTheStockIsDroppedWithoutMovingCards) {
  t_.Place("TWO HEARTS", waste(), true);
  FillStock();
  engine::PlayerPrefs::SetString(
      PreferenceKeys::PLAYER_MOVEMENTS,
      R"({"array":[{"carsdName":["TWO HEARTS"],"oldTableSpotName":"Stock","newTableSpotName":"Waste",)"
      R"("playerMovementType":2,"needsFlip":false,"oldCardOrder":0}]})");
  ASSERT_TRUE(t_.movements->GetAllMovementsFromPreferences(*t_.deck, *t_.spots).has_value());
  const TableState table = t_.State();
  problems_ = 0;
  t_.Undo();
  EXPECT_TRUE(t_.movements->GetAllMovements().empty());
  TableState now = t_.State();
  now.movements = table.movements;
  EXPECT_EQ(now, table);
  EXPECT_EQ(problems_, 1);
}

// A damaged list (found by fuzzing) whose move says it turned up the card it
// uncovered, on a pile where that card lies on a face-up one: the undo would
// hide a card under a face-up one, so it is dropped instead.
TEST_F(PlayerMovementHandlerTest, MoveWhoseUncoveredCardLiesOnAFaceUpOneIsDroppedWithoutMovingCards) {
  for (const bool uncoveredFaceUp : {true, false}) {
    SCOPED_TRACE(uncoveredFaceUp ? "the uncovered card face up" : "the uncovered card face down");
    t_.ClearTable();
    t_.Place("KING SPADES", t_.PileAt(0), true);
    t_.Place("QUEEN HEARTS", t_.PileAt(0), uncoveredFaceUp);
    t_.Place("JACK SPADES", t_.PileAt(1), true);
    FillStock();
    engine::PlayerPrefs::SetString(
        PreferenceKeys::PLAYER_MOVEMENTS,
        R"({"array":[{"carsdName":["JACK SPADES"],"oldTableSpotName":"Pile1","newTableSpotName":"Pile2",)"
        R"("playerMovementType":1,"needsFlip":true,"oldCardOrder":0}]})");
    ASSERT_TRUE(t_.movements->GetAllMovementsFromPreferences(*t_.deck, *t_.spots).has_value());
    const TableState table = t_.State();
    problems_ = 0;
    t_.Undo();
    EXPECT_TRUE(t_.movements->GetAllMovements().empty());
    TableState now = t_.State();
    now.movements = table.movements;
    EXPECT_EQ(now, table);
    EXPECT_EQ(problems_, 1);
  }
}

}  // namespace
