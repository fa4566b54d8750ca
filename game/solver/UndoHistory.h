// The tables the undo button would bring back, worked out on solver tables
// from the movement list, without touching the live table: each press undoes
// the last movement that is neither a tip nor an undo, as
// PlayerMovementHandler plays it back. The honest hint asks it for the tables
// it solves newest first.
#pragma once

#include <optional>
#include <vector>

#include "game/solver/SolverTable.h"

namespace klondike {

class PlayerMovement;

class UndoHistory {
 public:
  // The table before the movement, given the table it left; none when the
  // table does not hold what the movement left (a damaged list).
  static std::optional<SolverTable> Before(const SolverTable& after, const PlayerMovement& movement);
  // tables[k] is the table after k presses of undo; tables[0] is current.
  // Ends at the first movement that does not fit, or after maxPresses.
  static std::vector<SolverTable> Tables(const SolverTable& current, const std::vector<PlayerMovement>& movements,
                                         int maxPresses);
};

}  // namespace klondike
