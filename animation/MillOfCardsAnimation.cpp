#include "animation/MillOfCardsAnimation.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/Card.h"

namespace klondike {

void MillOfCardsAnimation::StartPropellerAnimation(const std::vector<Card*>& cardsAffectedByWind) {
  const glm::vec3 e = animatedMillOfCardsPropeller_.EulerAngles();
  GetScene().Tweens().Rotate(
      animatedMillOfCardsPropeller_, {e.x, e.y, 180.0f},
      {.duration = SAILS_HALF_TURN_SECONDS, .ease = engine::Ease::Linear, .loops = -1,
       .loopType = engine::LoopType::Restart},
      engine::RotateMode::Literal);

  engine::Random& random = engine::Random::Global();
  for (Card* card : cardsAffectedByWind) {
    const float a = random.Range(-1.0f, 1.0f);
    const float b = random.Range(-3.0f, -1.0f);
    const float z = card->GetTransform().Position().z;
    card->EnablePhysics(false, false, engine::CollisionDetectionMode::Discrete);
    card->Body()->AddForce(glm::vec3(a, b, z) * windForce_, engine::ForceMode::Force);
  }
}

}  // namespace klondike
