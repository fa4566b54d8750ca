#include "audio/AnimationTemplates.h"

#include <string>

#include "audio/CardGlintLayerAnimation.h"
#include "audio/ShiningLayerAnimation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/LayerName.h"
#include "game/TableBuilder.h"

namespace klondike {
namespace {

// The art's scale: 128 picture pixels to a world unit.
constexpr float PIXELS_PER_UNIT = 128.0f;
constexpr glm::vec2 BALLOON_SIZE{220.0f, 110.0f};

// Light layers lie over white card faces, where white light would not show:
// they and their sparkles are warm gold, drawn with plain alpha.
constexpr glm::vec4 GOLD{1.0f, 0.84f, 0.42f, 1.0f};

// A picture child stretched over one card (times `grow`, for a halo round it).
engine::SpriteRenderer& CardSizedLayer(engine::GameObject& copy, const std::string& picture, float grow = 1.0f) {
  engine::GameObject& layer = copy.GetScene().CreateObject("Layer", &copy.GetTransform());
  auto sprite = engine::SpriteLibrary::Load(picture, {.pixelsPerUnit = PIXELS_PER_UNIT});
  auto& renderer = layer.AddComponent<engine::SpriteRenderer>(sprite);
  renderer.SetSortingLayerName(LayerName::FX);
  if (sprite) {
    const glm::vec2 size = sprite->WorldSize();
    layer.GetTransform().SetLocalScale(
        {grow * TableLayout::CARD_WIDTH / size.x, grow * TableLayout::CARD_HEIGHT / size.y, 1.0f});
  }
  return renderer;
}

// Sparkles over the card: a burst when the copy wakes, and a trickle while it lasts.
void Sparkles(engine::GameObject& copy, int burst, float rate) {
  engine::GameObject& sparkles = copy.GetScene().CreateObject("Sparkles", &copy.GetTransform());
  sparkles.AddComponent<engine::ParticleSystem>(engine::ParticleSettings{
      .duration = 1.0f,
      .looping = rate > 0.0f,
      .maxParticles = 40,
      .startLifetime = {0.35f, 0.7f},
      .startSpeed = {0.6f, 1.6f},
      .startSize = {0.18f, 0.4f},
      .startColor = GOLD,
      .rateOverTime = rate,
      .bursts = {{.time = 0.0f, .count = burst}},
      .spreadAngle = 180.0f,
      .emitRadius = TableLayout::CARD_WIDTH * 0.45f,
      .drag = 1.5f,
      .sizeOverLife = {{{0.0f, 0.4f}, {0.3f, 1.0f}, {1.0f, 0.0f}}},
      .colorOverLife = {{{0.0f, glm::vec4(1.0f)}, {0.6f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1.0f, 0.7f, 0.4f, 0.0f)}}},
      .sprite = engine::SpriteLibrary::Load("Sprites/FX/sparkle", {.pixelsPerUnit = PIXELS_PER_UNIT}),
      .sortingLayer = LayerName::FX,
      .sortingOrder = 1,
  });
}

void BuildScoreBalloon(engine::GameObject& copy) {
  auto& rect = copy.AddComponent<engine::RectTransform>();
  rect.SetSizeDelta(BALLOON_SIZE);
  auto& balloon = copy.AddComponent<engine::Image>(engine::SpriteLibrary::Load("Sprites/UI/ScoreBalloon/add"));
  balloon.SetRaycastTarget(false);
  engine::GameObject& label = copy.GetScene().CreateObject("Text", &copy.GetTransform());
  label.AddComponent<engine::RectTransform>().StretchToParent();
  auto& text = label.AddComponent<engine::Text>("+0");
  text.SetFontSize(56);
  text.SetBold(true);
  text.SetAlignment(engine::TextAnchor::MiddleCenter);
  text.SetWrap(false);
  text.SetRaycastTarget(false);
}

void BuildCardGlintLayer(engine::GameObject& copy) {
  CardSizedLayer(copy, "Sprites/Table/glint_layer").SetColor(GOLD);
  Sparkles(copy, 12, 0.0f);
  copy.AddComponent<CardGlintLayerAnimation>();
}

void BuildShinningLayer(engine::GameObject& copy) {
  CardSizedLayer(copy, "Sprites/Table/shine_layer", 1.12f);
  Sparkles(copy, 6, 14.0f);
  copy.AddComponent<ShiningLayerAnimation>();
  copy.AddComponent<engine::Animator>(ShiningLayerAnimation::Controller(copy));
}

void BuildCardSelectionLayer(engine::GameObject& copy) { CardSizedLayer(copy, "Sprites/Table/card_selection_layer"); }

}  // namespace

AnimationTemplates AnimationTemplates::Defaults() {
  return {
      .animatedGameScoreBalloonPrefab = {"AnimatedGameScoreBalloon", BuildScoreBalloon},
      .animatedCardGlintLayerPrefab = {"AnimatedCardGlintLayer", BuildCardGlintLayer},
      .animatedShinningLayerPrefab = {"AnimatedShinningLayer", BuildShinningLayer},
      .animatedCardSelectionLayerPrefab = {"AnimatedCardSelectionLayer", BuildCardSelectionLayer},
  };
}

}  // namespace klondike
