#include "animation/SpriteResizer.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace klondike {

namespace {

// The half height a camera sees at a point.
float HalfViewHeight(const engine::Camera& camera, glm::vec3 at) {
  if (camera.Orthographic()) return camera.OrthographicSize();
  const engine::Transform& eye = camera.GetTransform();
  const float distance = glm::dot(at - eye.Position(), eye.Forward());
  return distance * std::tan(glm::radians(camera.FieldOfView()) * 0.5f);
}

}  // namespace

void SpriteResizer::Awake() { spriteRenderer_ = Owner().GetComponent<engine::SpriteRenderer>(); }

void SpriteResizer::Start() {
  if (!fullscreen_) return;
  const engine::Camera* camera = engine::Camera::Main();
  const glm::vec2 size = spriteRenderer_ ? spriteRenderer_->Size() : glm::vec2(0.0f);
  if (!camera || size.x <= 0.0f || size.y <= 0.0f) {
    engine::Log::Warning("SpriteResizer on \"", Owner().Name(), "\" has no camera or no sprite to fit");
    return;
  }
  const float o = HalfViewHeight(*camera, GetTransform().Position());
  const float screenWidth = static_cast<float>(engine::Screen::Width());
  const float screenHeight = static_cast<float>(engine::Screen::Height());
  GetTransform().SetLocalScale({(2.0f * o / screenHeight) * screenWidth / size.x, 2.0f * o / size.y, 0.0f});
}

}  // namespace klondike
