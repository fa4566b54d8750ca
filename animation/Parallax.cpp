#include "animation/Parallax.h"

#include "engine/core/Transform.h"

namespace klondike {

Parallax::Parallax() : Parallax(Settings{}) {}

void Parallax::Start() {
  reading_.emplace(settings_.source.value_or(TiltReading::DeviceSource()));
  speed_ = settings_.speed;
  maxOffset_ = settings_.maxOffset;
  if (settings_.isUIElement) {
    speed_ *= UI_SCALE;
    maxOffset_ *= UI_SCALE;
  }
  const glm::vec3 position = GetTransform().Position();
  defaultAcceleration_ = reading_->Read();
  maxPosition_ = position + maxOffset_;
  minPosition_ = position - maxOffset_;
  defaultPosition_ = position;
}

void Parallax::Update() {
  const glm::vec3 p = GetTransform().Position();
  const glm::vec3 a = reading_->Read();
  const glm::vec2 target =
      glm::vec2(defaultPosition_) - (glm::vec2(defaultAcceleration_) - glm::vec2(a)) * speed_;
  glm::vec2 next = glm::vec2(p) + (target - glm::vec2(p)) * LERP_FACTOR;
  next = glm::clamp(next, glm::vec2(minPosition_), glm::vec2(maxPosition_));
  const float z = p.z + (defaultPosition_.z - p.z) * LERP_FACTOR;
  GetTransform().SetPosition({next.x, next.y, z});
}

}  // namespace klondike
