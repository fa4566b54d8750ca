// A development look at the table: builds it with the real motion (and the
// other services given) and deals one seed the way a new match opens (split,
// merge, deal, pile tops turned up), with nothing else of a match around it.
// The app's "--table-demo SEED" entry calls it.
#pragma once

#include <cstdint>
#include <functional>

#include "game/TableBuilder.h"

namespace engine {
class Scene;
}

namespace klondike {

class TableDemo {
 public:
  // The table in the scene, moving with the facade.
  static Table Build(engine::Scene& scene, TableServices services = {});
  // Starts the opening show of the seed on a table built so; ready runs once
  // the seventh pile top has turned up (about 4.7 s later).
  static void Deal(const Table& table, std::int32_t seed, std::function<void()> ready = nullptr);
  // Both at once.
  static Table Start(engine::Scene& scene, std::int32_t seed, TableServices services = {},
                     std::function<void()> ready = nullptr);
};

}  // namespace klondike
