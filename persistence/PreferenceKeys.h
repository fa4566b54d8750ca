// Every key the game keeps in the preference store. No other key is written;
// each key has one owner that writes it (see Preferences, ConfigurationPreferences
// and the rating prompt).
#pragma once

namespace klondike::PreferenceKeys {

inline constexpr const char* STATS = "STATS";
inline constexpr const char* DRAW_MODE = "DRAW_MODE";
inline constexpr const char* VEGAS_MODE = "VEGAS_MODE";
inline constexpr const char* PLAYER_MOVEMENTS = "PLAYER_MOVEMENTS";
inline constexpr const char* SAVED_GAME = "SAVED_GAME";
inline constexpr const char* CONFIGURATION = "CONFIGURATION";
inline constexpr const char* CAN_SHOW_RATING_POPUP = "CAN_SHOW_RATING_POPUP";
inline constexpr const char* MATCH_END_OR_LEAVE_GAME_QUANTITY = "MATCH_END_OR_LEAVE_GAME_QUANTITY";

}  // namespace klondike::PreferenceKeys
