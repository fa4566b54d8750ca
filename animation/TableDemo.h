// A development look at the table: builds it with the real motion and deals one
// seed the way a new match opens (split, merge, deal, pile tops turned up),
// with nothing else of a match around it. The app's "--table-demo SEED" entry
// calls it.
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
  // Builds the table in the scene with the services (and the real motion) and
  // starts the opening show of the seed; ready runs once the seventh pile top
  // has turned up (about 4.7 s later).
  static Table Start(engine::Scene& scene, std::int32_t seed, TableServices services = {},
                     std::function<void()> ready = nullptr);
};

}  // namespace klondike
