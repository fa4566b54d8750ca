#include "game/solver/SolverTableKey.h"

#include "game/solver/detail/PackedTable.h"

namespace klondike {

SolverTableKey SolverTableKey::Of(const SolverTable& table, DrawMode drawMode) {
  const solver_detail::PackedKey key = solver_detail::PackedTable::Pack(table).Key(static_cast<int>(drawMode));
  return {key.a, key.b};
}

}  // namespace klondike
