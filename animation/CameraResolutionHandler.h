// Adapts the camera's distances to the screen's shape, so that the table fills
// tall and wide phones alike: the base placements are made for an 18:37
// portrait screen and scaled by the aspect factor. A component on the main
// camera's object, made by the scene; CameraAnimation reads it.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace klondike {

class CameraResolutionHandler : public engine::Component {
 public:
  struct Settings {
    // The width / height ratio the base placements are made for (1080 x 2220).
    float aspectRatioBase = 18.0f / 37.0f;
    glm::vec3 camera3DModeBasePosition{0.0f, -15.0f, -10.0f};
    glm::vec3 camera3DModeBaseRotation{-60.0f, 0.0f, 0.0f};
    // The flat view, before the aspect correction.
    glm::vec3 camera2DModeBasePosition{0.0f, -2.0f, -27.0f};
  };

  CameraResolutionHandler();
  explicit CameraResolutionHandler(Settings settings) : settings_(settings) {}

  // Screens up to 1:2 are phones; wider ones see the flat view from above its centre.
  static constexpr float PHONE_ASPECT_LIMIT = 0.5f;

  // The base ratio over the main camera's width / height (the screen's when
  // there is no main camera): 1 on 1080 x 2220, about 0.865 on 9:16.
  float AspectRatioFactor() const;
  glm::vec3 Camera3DPosition() const { return settings_.camera3DModeBasePosition; }
  glm::vec3 Camera3DRotation() const { return settings_.camera3DModeBaseRotation; }
  // (b.x, s * b.y / f, f * b.z), s = +1 on phones, -1 on wider screens.
  glm::vec3 Camera2DPosition() const;

 private:
  float Aspect() const;

  Settings settings_;
};

}  // namespace klondike
