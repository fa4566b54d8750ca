/*
 * Derives the flat view's camera position from the base aspect ratio over the current one, worked
 * out afresh on each call.
 */
#include "animation/CameraResolutionHandler.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace klondike {

CameraResolutionHandler::CameraResolutionHandler() : CameraResolutionHandler(Settings{}) {}

float CameraResolutionHandler::Aspect() const {
  if (const engine::Camera* camera = engine::Camera::Main()) return camera->Aspect();
  return static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
}

float CameraResolutionHandler::AspectRatioFactor() const { return settings_.aspectRatioBase / Aspect(); }

glm::vec3 CameraResolutionHandler::Camera2DPosition() const {
  const glm::vec3 b = settings_.camera2DModeBasePosition;
  const float f = AspectRatioFactor();
  const float s = Aspect() <= PHONE_ASPECT_LIMIT ? 1.0f : -1.0f;
  // On 9:16, f is 0.865 and s is -1, so the base (0, -2, -27) becomes about (0, 2.31, -23.35).
  return {b.x, s * b.y / f, f * b.z};
}

}  // namespace klondike
