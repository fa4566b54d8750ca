// The classic cascade: the cards jump off the foundations one by one, the top
// card first, and bounce on an invisible table top. Each foundation throws its
// cards with one shared push; the throws of a foundation come 0.05 s apart and
// 2 s pass between foundations. Made for one celebration by EndGameAnimation,
// which keeps it until the next; the tween engine keeps what its timers need.
#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "animation/AnimationIds.h"
#include "engine/physics/PhysicMaterial.h"

namespace klondike {

class Card;
class Foundation;

class ClassicWindowsAnimation {
 public:
  // The sideways throws a foundation draws from.
  static constexpr std::array<float, 4> THROW_FORCES{-4.0f, -3.0f, 3.0f, 4.0f};
  static constexpr float THROW_SPACING = 0.05f;
  // A thrown card's weight. The push upwards is the height of the foundation
  // row (9.3 on this table, near the top of the flat view); a card this heavy
  // leaps about 1.7 units from there and stays in view.
  static constexpr float CARD_MASS = 1.6f;
  static constexpr float FOUNDATION_SPACING = 2.0f;

  // One timer per card, in foundation order; a foundation without cards ends the cascade.
  void StartAnimation(const std::array<Foundation*, 4>& foundations,
                      const engine::PhysicMaterial& bouncingCardPhysicsMaterial);
  const std::vector<int>& AnimationsID() const { return ids_.AnimationsID(); }

 private:
  // Bouncy, falling, upright, pushed once.
  static void ThrowCard(Card& card, glm::vec3 force, const engine::PhysicMaterial& material);

  AnimationIds ids_;
};

}  // namespace klondike
