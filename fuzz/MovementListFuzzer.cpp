// The stored movement list ("PLAYER_MOVEMENTS") beside a sound saved game (the
// seeds' own, stored by the game with its list in corpus/MovementList): the
// match is resumed with it and every movement it holds is undone, up to
// twenty. Whatever the list says, nothing crashes and no undo leaves a table
// that play could not leave.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "engine/store/PreferenceStore.h"
#include "fuzz/FuzzSupport.h"
#include "engine/json/JsonRecord.h"
#include "game/GameHandler.h"
#include "game/PlayerMovementHandler.h"
#include "game/ScreenID.h"
#include "persistence/PreferenceKeys.h"
#include "persistence/Preferences.h"

using namespace klondike;

namespace {

constexpr int kMaxUndos = 20;

fuzz::FuzzTable* table = nullptr;
SavedGame* played = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Prepare();
  table = new fuzz::FuzzTable();
  std::ifstream in(KLONDIKE_FUZZ_SAVED_GAME);
  std::stringstream text;
  text << in.rdbuf();
  auto read = engine::FromJson<SavedGame>(text.str());
  if (!read.ok) fuzz::Fail("the saved game beside the seeds does not read", read.error);
  played = new SavedGame(read.value);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::PlayerPrefs::DeleteAll();
  Preferences::SaveGame(*played);
  engine::PlayerPrefs::SetString(PreferenceKeys::PLAYER_MOVEMENTS, fuzz::Text(data, size));
  GameHandler& handler = *table->table.gameHandler;
  handler.StartSavedGame(*played, ScreenID::MAIN);
  table->Settle();
  for (int undo = 0; undo < kMaxUndos && table->table.playerMovementHandler->GetLastMovementToUndo(); ++undo) {
    handler.UseUndo();
    table->Settle();
    table->ExpectSoundTable("an undo of the stored movement list");
  }
  return 0;
}
