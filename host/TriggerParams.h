// Every analytics parameter key of the game. Values are always strings.
#pragma once

namespace klondike {

struct TriggerParams {
  static constexpr const char* NAME = "name";
  static constexpr const char* event_type = "event_type";
  static constexpr const char* token = "token";
  static constexpr const char* device_token_string = "device_token_string";
  static constexpr const char* game_seed = "game_seed";
  static constexpr const char* screen = "screen";
  static constexpr const char* speed_animation = "speed_animation";
  static constexpr const char* tap = "tap";
  static constexpr const char* right_mode = "right_mode";
  static constexpr const char* sfx_on = "sfx_on";
  static constexpr const char* music_on = "music_on";
  static constexpr const char* background_table = "background_table";
  static constexpr const char* foreground_card = "foreground_card";
  static constexpr const char* background_card = "background_card";
  static constexpr const char* time = "time";
  static constexpr const char* score = "score";
  static constexpr const char* hint = "hint";
  static constexpr const char* magic_wand = "magic_wand";
  static constexpr const char* undo = "undo";
  static constexpr const char* replenish = "replenish";
  static constexpr const char* movements = "movements";
  static constexpr const char* rate_box_action = "rate_box_action";
  static constexpr const char* review_alerts_action = "review_alerts_action";
  static constexpr const char* magic_wand_click = "magic_wand_click";
  static constexpr const char* game_mode = "game_mode";
};

}  // namespace klondike
