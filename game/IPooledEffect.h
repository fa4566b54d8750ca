// A pooled effect (an ember, a glint) that may be hung under a card. Card::Clear
// hands every such effect found under the card back to its pool.
#pragma once

namespace klondike {

class IPooledEffect {
 public:
  virtual ~IPooledEffect() = default;
  virtual void ReturnToPool() = 0;
};

}  // namespace klondike
