/*
 * Runs the shine as a chain of alpha tweens, one at a time in tween_: fade in, endless glow, fade
 * out. Enabling the copy starts the chain, and the animator's trigger ends it through Hide, whose
 * last step hands the copy back for another borrow.
 */
#include "audio/ShiningLayerAnimation.h"

#include "audio/PoolingObject.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

namespace klondike {
namespace {

// The glow swings between alpha 1 and this, 0.45 s each way, so 0.9 s for a full cycle.
constexpr float DIM_ALPHA = 0.55f;

}  // namespace

engine::AnimatorController ShiningLayerAnimation::Controller(engine::GameObject& shine) {
  // Keeps a handle and looks the component up on entry, so the callback does nothing once the
  // object is gone.
  auto hide = [object = shine.Handle()] {
    if (auto owner = object.lock()) {
      if (auto* animation = owner->GetComponent<ShiningLayerAnimation>()) animation->Hide();
    }
  };
  engine::AnimatorLayer layer{
      .name = "Base Layer",
      .states = {{.name = SHINING_STATE, .clip = {.loop = true}}, {.name = HIDING_STATE, .onEnter = hide}},
      .transitions = {{.from = SHINING_STATE, .to = HIDING_STATE, .trigger = TRIGGER_HIDE_CARD_SHINNING}},
      .defaultState = SHINING_STATE,
  };
  return {.layers = {std::move(layer)}};
}

void ShiningLayerAnimation::Awake() {
  layer_ = Owner().GetComponentInChildren<engine::SpriteRenderer>(true);
  animator_ = Owner().GetComponent<engine::Animator>();
}

void ShiningLayerAnimation::OnEnable() {
  hiding_ = false;
  if (animator_) {
    // A trigger left set would send the restarted animator straight on to Hiding.
    animator_->ResetTrigger(TRIGGER_HIDE_CARD_SHINNING);
    animator_->Play(SHINING_STATE);
  }
  SetAlpha(0.0f);
  tween_ = GetScene().Tweens().Float(&Owner(), 0.0f, 1.0f, [this](float alpha) { SetAlpha(alpha); },
                                     {.duration = FADE_DURATION, .onComplete = [this] { Glow(); }});
}

// The glow loops without end, so it would otherwise run on in an idle copy.
void ShiningLayerAnimation::OnDisable() { tween_.Kill(); }

void ShiningLayerAnimation::Glow() {
  tween_ = GetScene().Tweens().Float(&Owner(), 1.0f, DIM_ALPHA, [this](float alpha) { SetAlpha(alpha); },
                                     {.duration = GLOW_DURATION,
                                      .ease = engine::Ease::InOutSine,
                                      .loops = -1,
                                      .loopType = engine::LoopType::Yoyo});
}

void ShiningLayerAnimation::Hide() {
  // A repeated call would start the fade afresh; hiding_ stays set until the next OnEnable.
  if (hiding_ || !Owner().ActiveInHierarchy()) return;
  hiding_ = true;
  // Two tweens must not write the alpha at once. The fade then starts from the present alpha, say
  // 0.7, so the layer does not jump.
  tween_.Kill();
  const float from = layer_ ? layer_->Alpha() : 1.0f;
  tween_ = GetScene().Tweens().Float(&Owner(), from, 0.0f, [this](float alpha) { SetAlpha(alpha); },
                                     {.duration = FADE_DURATION, .onComplete = [this] { PoolingObject::HandBack(Owner()); }});
}

void ShiningLayerAnimation::SetAlpha(float alpha) {
  if (layer_) layer_->SetAlpha(alpha);
}

}  // namespace klondike
