#include "animation/ClassicWindowsAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/Card.h"
#include "game/Foundation.h"
#include "game/LayerName.h"

namespace klondike {

void ClassicWindowsAnimation::StartAnimation(const std::array<Foundation*, 4>& foundations,
                                             const engine::PhysicMaterial& bouncingCardPhysicsMaterial) {
  engine::Random& random = engine::Random::Global();
  float wait = 0.0f;
  for (Foundation* foundation : foundations) {
    const std::vector<Card*> cards = foundation->GetAllAttachedCards();
    if (cards.empty()) break;
    const float sideways = THROW_FORCES[static_cast<std::size_t>(random.Range(0, static_cast<int>(THROW_FORCES.size())))];
    const float up = cards.front()->GetTransform().Position().y;
    const glm::vec3 force{sideways, up, random.Range(-5.0f, 5.0f)};
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
      Card* thrown = *card;
      foundation->GetScene().Tweens().Float(
          &thrown->Owner(), 0.0f, 10.0f, nullptr,
          {.duration = wait,
           .id = ids_.Next(),
           .onComplete = [thrown, force, bouncingCardPhysicsMaterial] {
             ThrowCard(*thrown, force, bouncingCardPhysicsMaterial);
           }});
      wait += THROW_SPACING;
    }
    wait += FOUNDATION_SPACING;
  }
}

void ClassicWindowsAnimation::ThrowCard(Card& card, glm::vec3 force, const engine::PhysicMaterial& material) {
  card.Collider()->SetMaterial(material);
  card.EnablePhysics(true, false, engine::CollisionDetectionMode::Continuous);
  engine::Rigidbody* body = card.Body();
  body->SetFreezeRotation(true);
  body->SetMass(CARD_MASS);
  body->AddForce(force, engine::ForceMode::Impulse);
  // A card in flight is drawn over those still lying on the foundations.
  card.ApplySortingLayer(LayerName::DETTACHED_CARD);
}

}  // namespace klondike
