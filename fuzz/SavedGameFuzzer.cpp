// The stored saved game ("SAVED_GAME"): read as the game reads it, resumed on
// a whole table when it reads (a refused one starts a fresh match instead),
// then played on a little: a draw, a tip, an undo and a magic wand. Whatever
// the text, nothing crashes, and the table the match ends up on is one that
// play could leave.
#include <cstddef>
#include <cstdint>

#include "engine/store/PreferenceStore.h"
#include "fuzz/FuzzSupport.h"
#include "game/GameHandler.h"
#include "game/ScreenID.h"
#include "game/Stock.h"
#include "game/TableSpots.h"
#include "persistence/PreferenceKeys.h"
#include "persistence/Preferences.h"

using namespace klondike;

namespace {
fuzz::FuzzTable* table = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Prepare();
  table = new fuzz::FuzzTable();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::PlayerPrefs::DeleteAll();
  engine::PlayerPrefs::SetString(PreferenceKeys::SAVED_GAME, fuzz::Text(data, size));
  std::optional<SavedGame> saved = Preferences::GetSavedGame();
  if (!saved) return 0;
  GameHandler& handler = *table->table.gameHandler;
  handler.StartSavedGame(*saved, ScreenID::MAIN);
  table->Settle();
  table->ExpectSoundTable("the resume");
  table->table.tableSpots->StockSpot->OnBuyCard();
  table->Settle();
  handler.UseTip(nullptr);
  table->Settle();
  handler.UseUndo();
  table->Settle();
  if (handler.IsMagicWandAvailable()) handler.UseMagicWand(nullptr);
  table->Settle();
  table->ExpectSoundTable("a draw, a tip, an undo and a magic wand on the resumed table");
  return 0;
}
