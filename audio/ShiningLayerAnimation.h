// The shine around a card the magic wand lifted: the layer fades in and glows
// until the trigger TRIGGER_HIDE_CARD_SHINNING is set on the animator of its
// object (what the wand does when its card flies off), then fades out and
// hands its copy back to its pool. On the shine layer's template
// (AnimationRepository), beside an engine::Animator with Controller(): the
// state "Shining" while it glows, "Hiding" once triggered.
#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/tween/Tweens.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace klondike {

class ShiningLayerAnimation : public engine::Component {
 public:
  static constexpr const char* TRIGGER_HIDE_CARD_SHINNING = "TRIGGER_HIDE_CARD_SHINNING";
  static constexpr const char* SHINING_STATE = "Shining";
  static constexpr const char* HIDING_STATE = "Hiding";
  static constexpr float FADE_DURATION = 0.25f;
  // One swell of the glow, from bright to dim.
  static constexpr float GLOW_DURATION = 0.45f;

  // The state machine of the shine's animator; entering "Hiding" calls Hide
  // on the shine of that object.
  static engine::AnimatorController Controller(engine::GameObject& shine);

  // Fades the layer out and hands the copy back.
  void Hide();
  bool IsHiding() const { return hiding_; }

 protected:
  void Awake() override;
  // Glows anew from "Shining", whatever the last borrow left set.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Glow();
  void SetAlpha(float alpha);

  engine::SpriteRenderer* layer_ = nullptr;
  engine::Animator* animator_ = nullptr;
  engine::Tween tween_;
  bool hiding_ = false;
};

}  // namespace klondike
