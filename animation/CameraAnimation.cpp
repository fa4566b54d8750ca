/*
 * Turns each requested view into a position and Euler angles for one shared helper, which starts
 * both tweens on the camera's own transform. The close-ups scale height and distance, but not x,
 * by the aspect factor read at the time of the call. Awake records the placement ResetCamera
 * restores, so it has to run before the first move.
 */
#include "animation/CameraAnimation.h"

#include "animation/CameraResolutionHandler.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace klondike {

void CameraAnimation::Awake() {
  originalPosition_ = GetTransform().Position();
  originalRotation_ = GetTransform().Rotation();
}

void CameraAnimation::EnterIn2DMode() {
  MoveTo(cameraResolutionHandler_.Camera2DPosition(), glm::vec3(0.0f), nullptr);
}

void CameraAnimation::EnterIn3DMode() {
  MoveTo(cameraResolutionHandler_.Camera3DPosition(), cameraResolutionHandler_.Camera3DRotation(), nullptr);
}

void CameraAnimation::FocusOnFoundations(glm::vec3 foundationsCenter, Action onComplete) {
  const float f = cameraResolutionHandler_.AspectRatioFactor();
  // With the centre at y = 5 and f = 0.865, the camera goes to y = 7 x 0.865 = 6.06 and z =
  // -15.57.
  MoveTo({foundationsCenter.x, (foundationsCenter.y + 2.0f) * f, -18.0f * f}, FOUNDATIONS_ROTATION,
         std::move(onComplete));
}

void CameraAnimation::FocusOnFoundationsBackground(glm::vec3 foundationsCenter, Action onComplete) {
  const float f = cameraResolutionHandler_.AspectRatioFactor();
  MoveTo({foundationsCenter.x, (foundationsCenter.y - 10.0f) * f, -8.0f * f}, FOUNDATIONS_BACKGROUND_ROTATION,
         std::move(onComplete));
}

void CameraAnimation::ResetCamera() {
  GetTransform().SetPosition(originalPosition_);
  GetTransform().SetRotation(originalRotation_);
}

void CameraAnimation::MoveTo(glm::vec3 position, glm::vec3 eulerDegrees, Action onComplete) {
  engine::TweenEngine& tweens = GetScene().Tweens();
  tweens.Rotate(GetTransform(), eulerDegrees, {.duration = MOVE_SECONDS});
  // Only one of the two tweens carries the callback, or it would run twice.
  tweens.Move(GetTransform(), position, {.duration = MOVE_SECONDS, .onComplete = std::move(onComplete)});
}

}  // namespace klondike
