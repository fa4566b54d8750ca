/*
 * Gives each card a physics body and then one explosion impulse from a random point behind it.
 */
#include "animation/CardsExplosionAnimation.h"

#include <glm/glm.hpp>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/Card.h"

namespace klondike {

void CardsExplosionAnimation::StartAnimation(const std::vector<Card*>& cards) {
  engine::Random& random = engine::Random::Global();
  for (Card* card : cards) {
    card->EnablePhysics(false, false, engine::CollisionDetectionMode::Discrete);
    const glm::vec3 p = card->GetTransform().Position();
    const float a = random.Range(-1.0f, 3.0f);
    const float b = random.Range(-1.0f, 3.0f);
    // The force pushes away from the point, so a = 3 drives the card to the left, and a point at
    // greater z drives it towards the viewer.
    card->Body()->AddExplosionForce(EXPLOSION_STRENGTH, {p.x + a, p.y + b, EXPLOSION_DEPTH}, EXPLOSION_RADIUS);
  }
}

}  // namespace klondike
