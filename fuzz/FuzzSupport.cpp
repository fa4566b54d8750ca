/*
 * Gives the fuzz drivers their surroundings: a failure exit, preferences in memory, an asset
 * folder and a playable table. FuzzTable builds the table once; each new match then sets the seed,
 * starts the game and lets the motion settle. Snapshot turns the live table into a saved game,
 * which ExpectSoundTable puts through the restore check.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/Deck.h"
#include "game/GameHandler.h"
#include "game/GameScoreHandler.h"
#include "game/GameTimeController.h"
#include "game/PlayerMode.h"
#include "game/ScreenID.h"
#include "game/Stock.h"
#include "game/TableSnapshot.h"
#include "game/Waste.h"
#include "persistence/TimeUtils.h"

namespace klondike::fuzz {

// The views need not end in a null character, so each is printed with its length as the precision.
void Fail(std::string_view what, std::string_view detail) {
  std::fprintf(stderr, "fuzz check failed: %.*s\n%.*s\n", static_cast<int>(what.size()), what.data(),
               static_cast<int>(detail.size()), detail.data());
  std::abort();
}

// The result points into the input without copying it, so it is valid only as long as data is.
std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

void Prepare() {
  engine::Log::SetStderrEnabled(false);
  // Static, because PlayerPrefs is given a bare pointer and the store has to outlive this call.
  static std::unique_ptr<engine::PreferenceStore> store = engine::PreferenceStore::InMemory();
  engine::PlayerPrefs::Use(store.get());
}

// The process id in the name keeps fuzzers running side by side out of each other's folders.
AssetFolder::AssetFolder()
    : root_(std::filesystem::temp_directory_path() / ("klondike-fuzz-" + std::to_string(::getpid()))) {
  std::filesystem::create_directories(root_);
  engine::Resources::SetRoot(root_);
}

AssetFolder::~AssetFolder() {
  engine::Resources::SetRoot({});
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

// "Databases/GameFlavor" becomes Databases/GameFlavor.json under the root, replacing the previous
// input. The stream is a temporary, so the file is closed before the call returns.
void AssetFolder::WriteAsset(std::string_view resourcePath, std::string_view text) const {
  const std::filesystem::path file = root_ / (std::string(resourcePath) + ".json");
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

FuzzTable::FuzzTable() {
  table = TableBuilder::Build(scene, {.tableSettings = &settings}, {});
  // The first frame: the handler switches itself off and the spots get their hit boxes.
  scene.Tick(1.0f / 60.0f);
  // Must follow the tick, in which the handler switches itself off.
  table.gameHandlerObject->SetActive(true);
}

// Runs at most 600 frames of 1/60 s, 10 seconds of scene time; a table still moving then is left
// as it is, with no sign to the caller.
void FuzzTable::Settle() {
  for (int frame = 0; frame < 600; ++frame) {
    if (scene.Tweens().ActiveCount() == 0 && Stock::StockEnable() && Waste::WasteEnable()) return;
    scene.Tick(1.0f / 60.0f);
  }
}

void FuzzTable::StartNewMatch(int seed) {
  Deck::SetChoosenGameSeed(seed);
  table.gameHandler->StartGame(ScreenID::MAIN, PlayerMode::SINGLEPLAYER);
  Settle();
}

SavedGame FuzzTable::Snapshot() const {
  const GameScoreHandler& score = *table.gameScoreHandler;
  return SavedGame(TableSnapshot::BuildTableSpotsData(TableSnapshot::SpotsInSaveOrder(*table.tableSpots)),
                   settings.GetSavedDrawMode(), false, score.GetCurrentScore(), score.GetCurrentMovements(),
                   TimeUtils::TimeInSecondsToString(table.gameTimeController->CurrentTime()),
                   table.gameHandler->MagicWandClicks, Deck::GameSeed());
}

void FuzzTable::ExpectSoundTable(std::string_view after) const {
  if (auto problem = TableSnapshot::FindRestoreProblem(Snapshot(), *table.deck, *table.tableSpots)) {
    Fail(after, *problem);
  }
}

}  // namespace klondike::fuzz
