// An undo on the real motion changes the stored movement list only as it
// lands: a match put away while the undone cards fly back (the store commits
// what was written) keeps the list that fits its stored table, the one before
// the undo.
#include "engine/store/PreferenceStore.h"
#include "game/GameHandler.h"
#include "persistence/PreferenceKeys.h"
#include "persistence/Preferences.h"
#include "tests/animation/AnimatedTableTest.h"

namespace klondike::testing {
namespace {

using UndoLandingTest = AnimatedTableTest;

TEST_F(UndoLandingTest, TheStoredListChangesOnlyWhenTheUndoLands) {
  Lay(*stock, {"KING SPADES", "QUEEN SPADES"}, false);
  stock->OnBuyCard();
  Settle();
  const std::string listed = engine::PlayerPrefs::GetString(PreferenceKeys::PLAYER_MOVEMENTS, "");
  ASSERT_EQ(Preferences::GetPlayerMovements().size(), 1u);

  gameHandler->UseUndo();
  RunFor(0.05f);
  ASSERT_EQ(CardNamed("QUEEN SPADES").GetTableSpot(), static_cast<TableSpot*>(waste)) << "still on its way back";
  EXPECT_EQ(engine::PlayerPrefs::GetString(PreferenceKeys::PLAYER_MOVEMENTS, ""), listed);

  Settle();
  EXPECT_EQ(CardNamed("QUEEN SPADES").GetTableSpot(), static_cast<TableSpot*>(stock));
  const std::vector<PlayerMovementData> stored = Preferences::GetPlayerMovements();
  ASSERT_EQ(stored.size(), 1u);  // the draw gone, the undo listed
  EXPECT_EQ(stored.back().playerMovementType, static_cast<int>(PlayerMovementType::UNDO));
}

}  // namespace
}  // namespace klondike::testing
