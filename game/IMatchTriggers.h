// Where the match's analytics triggers go: the host's trigger handler, through
// the composition root. Parameters are texts the game makes (names, numbers),
// in the order written. MatchTrigger holds the names and keys the match sends,
// spelled as the host's vocabulary spells them. The default sends nothing.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/ordered_map.hpp>

namespace klondike {

using TriggerParameterMap = nlohmann::ordered_map<std::string, std::string>;

struct MatchTrigger {
  // --- names ---
  static constexpr const char* MATCH_START = "match_start";
  static constexpr const char* MATCH_CONTINUE = "match_continue";
  static constexpr const char* MATCH_QUIT = "match_quit";
  static constexpr const char* MATCH_END = "match_end";
  static constexpr const char* ENDGAME_ANIMATION_FINISHED = "endgame_animation_finished";
  static constexpr const char* AUTO_COMPLETE = "auto_complete";
  static constexpr const char* LEAVE_GAME = "leave_game";
  // --- parameter keys ---
  static constexpr const char* GAME_SEED = "game_seed";
  static constexpr const char* GAME_MODE = "game_mode";
  static constexpr const char* SCREEN = "screen";
  static constexpr const char* SPEED_ANIMATION = "speed_animation";
  static constexpr const char* TAP = "tap";
  static constexpr const char* RIGHT_MODE = "right_mode";
  static constexpr const char* SFX_ON = "sfx_on";
  static constexpr const char* MUSIC_ON = "music_on";
  static constexpr const char* BACKGROUND_TABLE = "background_table";
  static constexpr const char* FOREGROUND_CARD = "foreground_card";
  static constexpr const char* BACKGROUND_CARD = "background_card";
  static constexpr const char* TIME = "time";
  static constexpr const char* SCORE = "score";
  static constexpr const char* HINT = "hint";
  static constexpr const char* MAGIC_WAND = "magic_wand";
  static constexpr const char* UNDO = "undo";
  static constexpr const char* REPLENISH = "replenish";
  static constexpr const char* MOVEMENTS = "movements";
  static constexpr const char* MAGIC_WAND_CLICK = "magic_wand_click";
};

class IMatchTriggers {
 public:
  virtual ~IMatchTriggers() = default;
  virtual void ExecuteTrigger(const std::string& triggerName,
                              const std::optional<TriggerParameterMap>& parameters = std::nullopt) = 0;
};

}  // namespace klondike
