// Reads and writes the player's settings under "CONFIGURATION". No state: every
// read goes to the store afresh. Used by the settings handler.
#pragma once

#include "persistence/Configuration.h"

namespace klondike {

class ConfigurationPreferences {
 public:
  static constexpr const char* CONFIGURATION = "CONFIGURATION";

  // The stored record; the defaults when the key is missing, empty or damaged
  // (damaged text is reported in the log and left in the store untouched).
  Configuration GetConfiguration() const;
  // Stores and flushes the record unless it equals the stored one.
  void SaveConfiguration(const Configuration& configuration) const;
};

}  // namespace klondike
