// Moves the main camera: into the flat view the game is played in, to the two
// close-ups of the foundations the celebrations play in, and back to where the
// scene put it. A component on the main camera's object (it moves its own
// object), made by the scene with the camera's CameraResolutionHandler; the
// match handler and EndGameAnimation call it. Every move is a 0.2 s rotation
// by the shortest way and a 0.2 s move started together; a completion rides on
// the move. A new move starts from wherever the camera is; nothing stops a
// running one.
#pragma once

#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "game/ICameraAnimation.h"

namespace klondike {

class CameraResolutionHandler;

class CameraAnimation : public engine::Component, public ICameraAnimation {
 public:
  using Action = std::function<void()>;

  static constexpr float MOVE_SECONDS = 0.2f;
  static inline const glm::vec3 FOUNDATIONS_ROTATION{-15.0f, 0.0f, 0.0f};
  static inline const glm::vec3 FOUNDATIONS_BACKGROUND_ROTATION{-70.0f, 0.0f, 0.0f};

  explicit CameraAnimation(const CameraResolutionHandler& cameraResolutionHandler)
      : cameraResolutionHandler_(cameraResolutionHandler) {}

  // The flat view without tilt, at the aspect-corrected distance.
  void EnterIn2DMode() override;
  // The tilted view, uncorrected.
  void EnterIn3DMode();
  // Close in front of the foundations, looking a little up: (c.x, (c.y + 2) f, -18 f).
  void FocusOnFoundations(glm::vec3 foundationsCenter, Action onComplete);
  // Below the table looking steeply up past the foundations: (c.x, (c.y - 10) f, -8 f).
  void FocusOnFoundationsBackground(glm::vec3 foundationsCenter, Action onComplete);
  // Back to the scene's placement at once; a running move goes on to its end.
  void ResetCamera() override;
  void OnCameraAnimationEnd(const Action& action) const {
    if (action) action();
  }

  glm::vec3 OriginalPosition() const { return originalPosition_; }
  glm::quat OriginalRotation() const { return originalRotation_; }

 protected:
  void Awake() override;

 private:
  void MoveTo(glm::vec3 position, glm::vec3 eulerDegrees, Action onComplete);

  const CameraResolutionHandler& cameraResolutionHandler_;
  glm::vec3 originalPosition_{0.0f};
  glm::quat originalRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace klondike
