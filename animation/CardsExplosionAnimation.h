// The explosion: every card is blown off the table towards the viewer, each
// from a point just behind it and a little to one side, and drifts away with
// no gravity. Made for one celebration by EndGameAnimation once the camera has
// closed in; it creates no tweens, only physics bodies (Card::Clear takes them off).
#pragma once

#include <vector>

namespace klondike {

class Card;

class CardsExplosionAnimation {
 public:
  static constexpr float EXPLOSION_STRENGTH = 50.0f;
  static constexpr float EXPLOSION_RADIUS = 100.0f;
  // The depth of every explosion point, behind the table.
  static constexpr float EXPLOSION_DEPTH = 1.0f;

  void StartAnimation(const std::vector<Card*>& cards);
};

}  // namespace klondike
