// The player's settings the table reads, straight from the store: move by
// touching and the handedness from the stored configuration, the draw mode
// from its own key. What the game scene hands the table until the settings
// handler, which keeps them in memory and applies them, takes its place.
#pragma once

#include "game/ITableSettings.h"

namespace klondike {

class StoredTableSettings : public ITableSettings {
 public:
  bool MoveByTouching() const override;
  bool RightHandedMode() const override;
  DrawMode GetSavedDrawMode() const override;
};

}  // namespace klondike
