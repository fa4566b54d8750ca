// Every analytics trigger name of the game. Where a constant's name differs
// from the text the host receives, the text is what counts.
#pragma once

namespace klondike {

struct TriggerName {
  static constexpr const char* device_token_received = "device_token_received";
  static constexpr const char* push_permission_granted = "push_permission_granted";
  static constexpr const char* home_screen_opened = "home_screen_opened";
  static constexpr const char* configuration_screen_opened = "configuration_screen_opened";
  static constexpr const char* stats_screen_opened = "stats_screen_opened";
  static constexpr const char* configuration_screen_closed = "configuration_screen_closed";
  static constexpr const char* stats_screen_closed = "stats_screen_closed";
  static constexpr const char* game_saved_screen_opened = "game_saved_screen_opened";
  static constexpr const char* game_saved_screen_closed = "game_saved_screen_closed";
  static constexpr const char* game_screen_appear = "game_screen_appear";
  static constexpr const char* game_screen_disappear = "game_screen_disappear";
  static constexpr const char* match_start = "match_start";
  static constexpr const char* match_continue = "match_continue";
  static constexpr const char* match_quit = "match_quit";
  static constexpr const char* match_end = "match_end";
  static constexpr const char* endgame_animation_started = "endgame_animation_started";
  static constexpr const char* endgame_animation_finished = "endgame_animation_finished";
  static constexpr const char* endgame_screen_appear = "endgame_screen_appear";
  static constexpr const char* endgame_screen_disappear = "endgame_screen_disappear";
  static constexpr const char* auto_complete_screen_opened = "auto_complete_screen_opened";
  static constexpr const char* auto_complete_screen_closed = "auto_complete_screen_closed";
  static constexpr const char* auto_complete = "auto_complete";
  static constexpr const char* leave_screen_opened = "leave_screen_opened";
  static constexpr const char* leave_screen_closed = "leave_screen_closed";
  static constexpr const char* leave_game = "leave_game";
  static constexpr const char* rate_box_opened = "rate_box_opened";
  static constexpr const char* rate_box_closed = "rate_box_closed";
  static constexpr const char* click_rate = "click_rate";
  static constexpr const char* review_alerts_opened = "review_alerts_opened";
  static constexpr const char* review_alerts_closed = "review_alerts_closed";
  static constexpr const char* click_review = "click_review";
  static constexpr const char* reset_stats = "reset_stats";
  static constexpr const char* reset_stats_screen_opened = "reset_stats_screen_opened";
  static constexpr const char* reset_stats_screen_closed = "reset_stats_screen_closed";
  static constexpr const char* undo_no_movements_popup_opened = "undo_no_movements_popup_opened";
  static constexpr const char* undo_no_movements_popup_closed = "undo_no_movements_popup_closed";
  static constexpr const char* magic_wand_no_movements_popup_opened = "magic_wand_no_movements_popup_opened";
  static constexpr const char* magic_wand_no_movements_popup_closed = "magic_wand_no_movements_popup_closed";
  static constexpr const char* rate_box_opened_sm = "rate_box_opened_sm";
  static constexpr const char* rate_box_closed_sm = "rate_box_closed_sm";
  static constexpr const char* review_alerts_opened_sm = "review_alerts_opened_sm";
  static constexpr const char* review_alerts_closed_sm = "review_alerts_closed_sm";
  static constexpr const char* game_saved_screen_closed_sm = "game_saved_screen_closed_sm";
  static constexpr const char* quit_application_screen_opened = "quit_application_screen_opened";
  static constexpr const char* quit_application_screen_closed = "quit_application_screen_closed";
  static constexpr const char* no_tip_popup_opened = "no_tip_popup_opened";
  static constexpr const char* no_tip_popup_closed = "no_tip_popup_closed";
  static constexpr const char* leave_screen_opened_sm = "leave_screen_opened_sm";
  static constexpr const char* leave_screen_closed_sm = "leave_screen_closed_sm";
  static constexpr const char* AdvertisingEvent_LazyInitialize = "Lumora_Initialize";
  static constexpr const char* DestroyLumora = "Lumora_Destroy";
  static constexpr const char* PERFORM_TRACE_START = "perform_trace_start";
  static constexpr const char* PERFORM_TRACE_STOP = "perform_trace_stop";
};

}  // namespace klondike
