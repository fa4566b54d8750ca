// The burn: every card of the foundations at once rises a little towards the
// viewer, tumbles, and burns away in 3 s with embers rising off it. Made for
// one celebration by EndGameAnimation once the camera has closed in; the tween
// engine keeps what the tweens need. Every tween is tagged with an id.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "animation/AnimationIds.h"
#include "engine/render/Material.h"

namespace engine {
class ParticleSystem;
}

namespace klondike {

class Card;
class Foundation;

// Lends an ember effect, active, for as long as the borrower keeps it (its
// object's IPooledEffect hands it back); null when there is none to lend.
using EmberLender = std::function<engine::ParticleSystem*()>;

class BurnCardAnimation {
 public:
  static constexpr float BURN_SECONDS = 3.0f;
  static constexpr float TUMBLE_SECONDS = 5.4f;
  static constexpr float EMBER_DEPTH = -2.0f;
  // Below this much of the face left, the card's ember stops giving off sparks.
  static constexpr float EMBER_STOP_PROGRESS = 0.25f;

  explicit BurnCardAnimation(EmberLender emberLender) : emberLender_(std::move(emberLender)) {}

  // Three tweens per card, foundation by foundation, each from its top card down.
  void StartAnimation(const std::array<Foundation*, 4>& foundations, const engine::MaterialPtr& burningMaterial);
  const std::vector<int>& AnimationsID() const { return ids_.AnimationsID(); }

 private:
  // Up by 1 to 3, sideways by up to 1 and 2 towards the viewer in 3.36 to 4.2 s.
  void AnimatePosition(Card& card);
  // Up to 20 degrees about each axis in 5.4 s.
  void AnimateRotation(Card& card);
  // The face's dissolve from whole to gone, with an ember under the card meanwhile.
  void BurnItAll(Card& card);

  EmberLender emberLender_;
  AnimationIds ids_;
};

}  // namespace klondike
