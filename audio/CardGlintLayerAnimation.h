// The glint shown over a card that reached a foundation: the layer flashes up,
// widens a little and fades, sparkles burst off it, and the copy then hands
// itself back to its pool. On the glint layer's template (AnimationRepository);
// it starts each time its copy is borrowed.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tweens.h"

namespace engine {
class SpriteRenderer;
}

namespace klondike {

class CardGlintLayerAnimation : public engine::Component {
 public:
  // Seconds from the borrow until the copy is back in its pool.
  static constexpr float GLINT_DURATION = 0.9f;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(float progress);

  engine::SpriteRenderer* layer_ = nullptr;
  engine::Tween glint_;
};

}  // namespace klondike
