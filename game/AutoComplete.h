// Finishes a match by itself: every card not yet home flies to its foundation,
// 0.13 s after the one before, a whole suit at a time. Each landing is recorded
// and scored like a move; the last one ends the match. The match handler starts it.
#pragma once

#include <functional>
#include <string>

namespace klondike {

class Deck;
class TableSpots;

class AutoComplete {
 public:
  static constexpr float SEND_INTERVAL = 0.13f;
  static constexpr const char* TRIGGER_NAME = "auto_complete";

  // Where the analytics trigger goes (the host's trigger handler); unset: nowhere.
  static void SetTriggerAction(std::function<void(const std::string& triggerName)> action);

  static void StartAutoComplete(Deck& deck, TableSpots& tableSpots);
};

}  // namespace klondike
