// Turns the scene's sky slowly about the vertical axis: every frame while it is
// enabled, the sky material's "_Rotation" is the game time since the scene
// began times rotationSpeed. A component on the table's backdrop; the theme
// settings enable it exactly while the table background has a sky material.
#pragma once

#include "engine/core/Component.h"

namespace klondike {

class SkyboxAnimation : public engine::Component {
 public:
  static constexpr const char* ROTATION = "_Rotation";

  // Degrees per second.
  float rotationSpeed = 0.5f;

 protected:
  void Update() override;
};

}  // namespace klondike
