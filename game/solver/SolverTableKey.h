// The canonical key of a table, the one the solver's transposition table
// keeps: equal for tables that differ only in the order of their piles, or in
// a drawing position from which the same waste cards can be reached (any,
// drawing one). 128 bits, so that different tables practically never share one.
#pragma once

#include <cstdint>

#include "persistence/DrawMode.h"
#include "game/solver/SolverTable.h"

namespace klondike {

struct SolverTableKey {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  static SolverTableKey Of(const SolverTable& table, DrawMode drawMode);
  bool operator==(const SolverTableKey&) const = default;
};

}  // namespace klondike
