// The random pick between sound variants: one draw from the engine's shared
// generator (the one the deck seeds), so a seeded run picks the same variants.
#pragma once

#include <functional>
#include <span>

namespace klondike {

class RandomUtils {
 public:
  // Calls actions[k] for one k drawn uniformly in [minInclusiveIndex, maxExclusiveIndex).
  static void RandomizeAction(int minInclusiveIndex, int maxExclusiveIndex,
                              std::span<const std::function<void()>> actions);
};

}  // namespace klondike
