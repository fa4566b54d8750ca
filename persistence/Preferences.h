// The game's own keys in the preference store: statistics, draw mode, Vegas
// switch, the movement list of the running match and the saved game. Class-level
// operations only; the one thing kept is the last movement list's text, to build the
// next one on. The statistics and the saved game are flushed to disk
// at once; the movement list is committed with the saved game that follows each
// move, in one transaction (or with the store's own flush, on pause and quit); the
// two switches and the deletions are left to the store's own timing.
//
// Stored text that does not read (cut short, not JSON, wrong types) never stops
// the game: it is reported in the log and read as absent (fresh statistics, an
// empty movement list, no saved game). Reading never writes, so a damaged value
// stays as it was until the game next stores that key.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "persistence/DrawMode.h"
#include "persistence/PlayerMovementData.h"
#include "persistence/SavedGame.h"
#include "persistence/Stats.h"
#include "persistence/TableSpotData.h"

namespace klondike {

class Preferences {
 public:
  static Stats GetStats();
  static void SaveStats(const Stats& stats);

  // ONE when missing or not a draw mode.
  static DrawMode GetSavedDrawMode();
  static void SaveDrawMode(DrawMode drawMode);

  // On exactly when the stored integer is 1.
  static bool IsVegasModeEnabled();
  static void SaveVegasMode(bool enabled);

  // Stores the list (its text built on the text of the list stored before); the next
  // SaveGame commits both together.
  static void SavePlayerMovements(const std::vector<PlayerMovementData>& movements);
  // Never absent: empty when missing or damaged.
  static std::vector<PlayerMovementData> GetPlayerMovements();
  static void ClearPlayerMovements();

  // Stores the snapshot (spots in the order given) and flushes, the movement list with it.
  static void SaveGame(std::vector<TableSpotData> tableSpots, DrawMode drawMode, bool vegasMode, int score,
                       int movements, std::string timeElapsed, int magicWandClicks, int gameSeed);
  static void SaveGame(const SavedGame& savedGame);
  // None when missing, empty or damaged.
  static std::optional<SavedGame> GetSavedGame();
  static void ClearSavedGame();
};

}  // namespace klondike
