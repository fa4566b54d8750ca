// Stretches a backdrop sprite over the whole screen at start, when set to
// full screen. A component the scene puts on the backdrop's sprite object,
// beside its SpriteRenderer; it works by itself.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace klondike {

class SpriteResizer : public engine::Component {
 public:
  explicit SpriteResizer(bool fullscreen) : fullscreen_(fullscreen) {}

  bool Fullscreen() const { return fullscreen_; }

 protected:
  void Awake() override;
  // With o the half height the main camera sees (its orthographic size; for a
  // perspective camera, the half height of its view at the sprite's distance),
  // W x H the screen in pixels and w x h the sprite in world units: the local
  // scale becomes ((2 o / H) W / w, 2 o / h, 0).
  void Start() override;

 private:
  bool fullscreen_;
  engine::SpriteRenderer* spriteRenderer_ = nullptr;
};

}  // namespace klondike
