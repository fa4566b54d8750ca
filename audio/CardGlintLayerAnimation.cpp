#include "audio/CardGlintLayerAnimation.h"

#include <algorithm>

#include "audio/PoolingObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

namespace klondike {
namespace {

// The flash rises over the first eighth of the glint and fades over the rest.
constexpr float RISE = 0.125f;
constexpr float GROWTH = 0.08f;

}  // namespace

void CardGlintLayerAnimation::Awake() { layer_ = Owner().GetComponentInChildren<engine::SpriteRenderer>(true); }

void CardGlintLayerAnimation::OnEnable() {
  Show(0.0f);
  glint_ = GetScene().Tweens().Float(&Owner(), 0.0f, 1.0f, [this](float progress) { Show(progress); },
                                     {.duration = GLINT_DURATION,
                                      .ease = engine::Ease::Linear,
                                      .onComplete = [this] { PoolingObject::HandBack(Owner()); }});
}

void CardGlintLayerAnimation::OnDisable() { glint_.Kill(); }

void CardGlintLayerAnimation::Show(float progress) {
  const float alpha = progress < RISE ? progress / RISE : 1.0f - (progress - RISE) / (1.0f - RISE);
  if (layer_) layer_->SetAlpha(std::clamp(alpha * alpha, 0.0f, 1.0f));
  const float scale = 1.0f + GROWTH * progress;
  GetTransform().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace klondike
