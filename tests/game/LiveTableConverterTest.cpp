#include "game/solver/LiveTableConverter.h"
#include "tests/game/TableFixture.h"

namespace klondike::testing {
namespace {

class LiveTableConverterTest : public TableTest {
 protected:
  // A whole table at rest: hearts home to the nine, a pile with a hidden card
  // under a run, the stock and the waste, every other card home.
  void LayWholeTable() {
    Lay(FoundationAt(2),
        {"ACE HEARTS", "TWO HEARTS", "THREE HEARTS", "FOUR HEARTS", "FIVE HEARTS", "SIX HEARTS", "SEVEN HEARTS",
         "EIGHT HEARTS", "NINE HEARTS"},
        true);
    for (const char* suit : {"SPADES", "CLUBS", "DIAMONDS"}) {
      std::vector<std::string> names;
      for (const char* value :
           {"ACE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE", "TEN", "JACK", "QUEEN"}) {
        names.push_back(std::string(value) + " " + suit);
      }
      Lay(FoundationAt(suit[0] == 'S' ? 0 : suit[0] == 'C' ? 1 : 3), names, true);
    }
    Lay(PileAt(3), {"TEN HEARTS"}, false);
    Lay(PileAt(3), {"KING SPADES", "QUEEN HEARTS", "JACK HEARTS"}, true);
    Lay(*stock, {"KING CLUBS", "KING HEARTS"}, false);
    Lay(*waste, {"KING DIAMONDS"}, true);
  }
};

TEST_F(LiveTableConverterTest, ReadsEverySpotBottomFirst) {
  LayWholeTable();
  const std::optional<SolverTable> table = LiveTableConverter::Read(*spots);
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->Problem(), "");
  const SolverPile& pile = table->piles[3];
  ASSERT_EQ(pile.faceDown.size(), 1u);
  EXPECT_EQ(pile.faceDown[0], SolverCard(CardValue::TEN, CardSuit::HEARTS));
  ASSERT_EQ(pile.faceUp.size(), 3u);
  EXPECT_EQ(pile.faceUp[2], SolverCard(CardValue::JACK, CardSuit::HEARTS));
  EXPECT_EQ(table->foundations[2], (SolverFoundation{CardSuit::HEARTS, 9}));
  EXPECT_EQ(table->foundations[1], (SolverFoundation{CardSuit::CLUBS, 12}));
  ASSERT_EQ(table->stock.size(), 2u);
  EXPECT_EQ(table->stock.back(), SolverCard(CardValue::KING, CardSuit::HEARTS));
  EXPECT_EQ(table->waste, std::vector<SolverCard>{SolverCard(CardValue::KING, CardSuit::DIAMONDS)});
}

TEST_F(LiveTableConverterTest, ReadsNothingWhileTheTableIsNotAtRest) {
  LayWholeTable();
  // A card lifted off its pile.
  PileAt(3).DettachCard(CardNamed("JACK HEARTS"));
  EXPECT_FALSE(LiveTableConverter::Read(*spots).has_value());
  PileAt(3).AttachCard(CardNamed("JACK HEARTS"), true);
  ASSERT_TRUE(LiveTableConverter::Read(*spots).has_value());
  // A face-down card over a face-up one.
  CardNamed("QUEEN HEARTS").FlipDown();
  EXPECT_FALSE(LiveTableConverter::Read(*spots).has_value());
  CardNamed("QUEEN HEARTS").FlipUp();
  // A foundation out of order.
  FoundationAt(2).DettachCard(CardNamed("NINE HEARTS"));
  Lay(FoundationAt(0), {"NINE HEARTS"}, true);
  EXPECT_FALSE(LiveTableConverter::Read(*spots).has_value());
}

}  // namespace
}  // namespace klondike::testing
