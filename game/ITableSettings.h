// The player's settings the table reads while playing: whether a quick touch
// moves a card by itself, the handedness of the layout and the draw mode. The
// settings handler implements it (settings/ConfigurationHandler); the table
// builder's default moves by touching, right-handed, drawing one card.
#pragma once

#include "persistence/DrawMode.h"

namespace klondike {

class ITableSettings {
 public:
  virtual ~ITableSettings() = default;
  virtual bool MoveByTouching() const = 0;
  virtual bool RightHandedMode() const = 0;
  virtual DrawMode GetSavedDrawMode() const = 0;
};

}  // namespace klondike
