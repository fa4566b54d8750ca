/*
 * Draws one index from the shared generator and runs the action it names.
 */
#include "audio/RandomUtils.h"

#include <cassert>

#include "engine/core/Random.h"

namespace klondike {

void RandomUtils::RandomizeAction(int minInclusiveIndex, int maxExclusiveIndex,
                                  std::span<const std::function<void()>> actions) {
  const int k = engine::Random::Global().Range(minInclusiveIndex, maxExclusiveIndex);
  assert(k >= 0 && static_cast<std::size_t>(k) < actions.size() && "the drawn index names no action");
  // Release builds drop the assert, so a bad index or an empty function ends here quietly.
  if (k < 0 || static_cast<std::size_t>(k) >= actions.size() || !actions[k]) return;
  actions[k]();
}

}  // namespace klondike
