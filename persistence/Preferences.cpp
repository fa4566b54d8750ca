#include "persistence/Preferences.h"

#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/store/PreferenceStore.h"
#include "persistence/JsonHelper.h"
#include "persistence/MovementListText.h"
#include "persistence/PreferenceKeys.h"

namespace klondike {

namespace {

using engine::PlayerPrefs;

// Parses a stored record, reporting text that does not read.
template <class T>
std::optional<T> ReadRecord(const char* key) {
  std::string text = PlayerPrefs::GetString(key, "");
  if (text.empty()) return std::nullopt;
  auto result = engine::FromJson<T>(text);
  if (!result.ok) {
    engine::Log::Warning("Preferences: the stored ", key, " does not read (", result.error, "); ignoring it");
    return std::nullopt;
  }
  return std::move(result.value);
}

}  // namespace

Stats Preferences::GetStats() { return ReadRecord<Stats>(PreferenceKeys::STATS).value_or(Stats{}); }

void Preferences::SaveStats(const Stats& stats) {
  PlayerPrefs::SetString(PreferenceKeys::STATS, engine::ToJson(stats));
  PlayerPrefs::Flush();
}

DrawMode Preferences::GetSavedDrawMode() {
  int value = PlayerPrefs::GetInt(PreferenceKeys::DRAW_MODE, static_cast<int>(DrawMode::ONE));
  if (value == static_cast<int>(DrawMode::THREE)) return DrawMode::THREE;
  if (value != static_cast<int>(DrawMode::ONE)) {
    engine::Log::Warning("Preferences: stored draw mode ", value, " is not a draw mode; using ONE");
  }
  return DrawMode::ONE;
}

void Preferences::SaveDrawMode(DrawMode drawMode) {
  PlayerPrefs::SetInt(PreferenceKeys::DRAW_MODE, static_cast<int>(drawMode));
}

bool Preferences::IsVegasModeEnabled() { return PlayerPrefs::GetInt(PreferenceKeys::VEGAS_MODE, 0) == 1; }

void Preferences::SaveVegasMode(bool enabled) { PlayerPrefs::SetInt(PreferenceKeys::VEGAS_MODE, enabled ? 1 : 0); }

void Preferences::SavePlayerMovements(const std::vector<PlayerMovementData>& movements) {
  // The text of the last list stored is the start of this one's; committed with the saved game.
  static MovementListText text;
  PlayerPrefs::SetString(PreferenceKeys::PLAYER_MOVEMENTS, text.For(movements));
}

std::vector<PlayerMovementData> Preferences::GetPlayerMovements() {
  std::string text = PlayerPrefs::GetString(PreferenceKeys::PLAYER_MOVEMENTS, "");
  auto movements = JsonHelper::getJsonArray<PlayerMovementData>(text);
  if (!movements) {
    engine::Log::Warning("Preferences: the stored PLAYER_MOVEMENTS does not read; using an empty list");
    return {};
  }
  return std::move(*movements);
}

void Preferences::ClearPlayerMovements() { PlayerPrefs::DeleteKey(PreferenceKeys::PLAYER_MOVEMENTS); }

void Preferences::SaveGame(std::vector<TableSpotData> tableSpots, DrawMode drawMode, bool vegasMode, int score,
                           int movements, std::string timeElapsed, int magicWandClicks, int gameSeed) {
  SaveGame(SavedGame(std::move(tableSpots), drawMode, vegasMode, score, movements, std::move(timeElapsed),
                     magicWandClicks, gameSeed));
}

void Preferences::SaveGame(const SavedGame& savedGame) {
  PlayerPrefs::SetString(PreferenceKeys::SAVED_GAME, engine::ToJson(savedGame));
  PlayerPrefs::Flush();
}

std::optional<SavedGame> Preferences::GetSavedGame() {
  auto savedGame = ReadRecord<SavedGame>(PreferenceKeys::SAVED_GAME);
  if (savedGame && savedGame->DrawMode != DrawMode::ONE && savedGame->DrawMode != DrawMode::THREE) {
    engine::Log::Warning("Preferences: the stored SAVED_GAME has draw mode ", static_cast<int>(savedGame->DrawMode),
                         "; ignoring it");
    return std::nullopt;
  }
  return savedGame;
}

void Preferences::ClearSavedGame() { PlayerPrefs::DeleteKey(PreferenceKeys::SAVED_GAME); }

}  // namespace klondike
