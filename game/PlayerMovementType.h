// The kinds of recorded action. Stored as integers in the movement list, so
// the values never change. NONE marks a move that records nothing.
#pragma once

namespace klondike {

enum class PlayerMovementType {
  NONE = -1,
  DRAG_AND_DROP = 1,
  SINGLE_TAP = 2,
  TIP = 3,  // never chosen by undo
  MAGIC_WAND = 4,
  UNDO = 5,  // never chosen by undo
  STOCK = 6,
  REPLENISH = 7,
  AUTO_COMPLETE = 8,  // chosen by undo, moves nothing back
};

}  // namespace klondike
