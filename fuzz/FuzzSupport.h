// What the fuzz drivers share: a quiet log, a preference store in memory, a
// folder of assets a driver writes its input into, and a whole table with its
// match (built through the table builder on the instant motion, as the rules'
// tests build it) that drivers resume stored matches on. Each driver calls
// Prepare once from LLVMFuzzerInitialize; the objects live for the process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/store/PreferenceStore.h"
#include "game/ITableSettings.h"
#include "game/TableBuilder.h"
#include "persistence/SavedGame.h"

namespace klondike::fuzz {

// Stops the process with a message: a driver's own check found a fault that
// the sanitizers cannot see (a broken table, a record that does not read back).
[[noreturn]] void Fail(std::string_view what, std::string_view detail = {});

std::string_view Text(const std::uint8_t* data, std::size_t size);

// Log lines are formatted but written nowhere; the store is in memory.
void Prepare();

// A folder of its own under the temporary folder, used as the only asset
// folder; WriteAsset puts the input where the game looks for a resource.
class AssetFolder {
 public:
  AssetFolder();
  ~AssetFolder();
  void WriteAsset(std::string_view resourcePath, std::string_view text) const;

 private:
  std::filesystem::path root_;
};

struct FixedTableSettings : ITableSettings {
  bool MoveByTouching() const override { return true; }
  bool RightHandedMode() const override { return true; }
  DrawMode GetSavedDrawMode() const override { return DrawMode::ONE; }
};

class FuzzTable {
 public:
  FuzzTable();
  FuzzTable(const FuzzTable&) = delete;
  FuzzTable& operator=(const FuzzTable&) = delete;

  // Runs fixed 1/60 s frames until the table rests (bounded).
  void Settle();
  // Deals the seed through the match handler, as a new match starts.
  void StartNewMatch(int seed);
  // The live table as a saved game, with the match handler's values.
  SavedGame Snapshot() const;
  // Fails when the live table is one that a resume would refuse.
  void ExpectSoundTable(std::string_view after) const;

  engine::Scene scene;
  FixedTableSettings settings;
  Table table;
};

}  // namespace klondike::fuzz
