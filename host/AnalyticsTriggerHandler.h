// The one-line way for screens and game logic to fire an analytics trigger:
//   AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::home_screen_opened, {{TriggerParams::screen, "MAIN"}});
// The parameters go to the host under the plug-in "analyticsbroker".
//
// The host's parameters text has no escaping, so parameter keys and values
// must be texts the game makes itself (numbers, names of its own
// enumerations), never anything the player typed. As a last guard, a quote,
// backslash, brace, bracket or control character in a key or value is
// removed, with an error in the log, before the text is built.
#pragma once

#include <optional>
#include <string>

#include "host/Relvane.h"

namespace klondike {

class AnalyticsTriggerHandler {
 public:
  static constexpr const char* analyticsPluginName = "analyticsbroker";

  static void ExecuteTrigger(const std::string& triggerName);
  static void ExecuteTrigger(const std::string& triggerName,
                             const std::optional<Pravik::Relvane::TriggerParameters>& analyticsParams);

  // The text with every character the host's format cannot carry removed.
  static std::string RemoveUnsafeCharacters(const std::string& text);
  // The parameters, cleaned as above (an error is logged for each change).
  static Pravik::Relvane::TriggerParameters Sanitize(const std::string& triggerName,
                                                     const Pravik::Relvane::TriggerParameters& parameters);
};

}  // namespace klondike
