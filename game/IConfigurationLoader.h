// Loads the player's stored settings and themes and applies them (card
// pictures, handedness, sound switches). The settings handler implements it;
// the match handler calls it once, at its first frame. The default applies
// nothing: the table keeps its default look, and the settings the match reads
// come straight from the store.
#pragma once

namespace klondike {

class IConfigurationLoader {
 public:
  virtual ~IConfigurationLoader() = default;
  virtual void LoadConfiguration() = 0;
};

}  // namespace klondike
