/*
 * Fades a highlight sprite through colour tweens: an endless yoyo for the pulse, then a single
 * fade to zero that replaces it. Both are registered under the sprite's owner, which is how hiding
 * finds the pulse to kill.
 */
#include "animation/CardHighlightAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/CardHighlighter.h"

namespace klondike {

namespace {

// A colour tween of the highlight sprite to its own colour with this alpha.
void FadeHighlight(engine::SpriteRenderer& sprite, float alpha, engine::TweenSettings settings) {
  glm::vec4 to = sprite.Color();
  to.a = alpha;
  engine::SpriteRenderer* target = &sprite;
  sprite.GetScene().Tweens().Color(
      sprite.Owner(), [target] { return target->Color(); }, [target](glm::vec4 c) { target->SetColor(c); }, to,
      std::move(settings));
}

}  // namespace

void CardHighlightAnimation::StartAnimation(CardHighlighter& cardHighlighter) {
  // The pulse swings between its starting alpha and maxAlpha, so it has to start from zero to sink
  // back to transparent.
  cardHighlighter.SetAlpha(0.0f);
  cardHighlighter.Owner().SetActive(true);
  FadeHighlight(*cardHighlighter.HighlightSprite(), maxAlpha,
                {.duration = PULSE_DURATION, .loops = -1, .loopType = engine::LoopType::Yoyo});
}

void CardHighlightAnimation::HideCardAndHighlighter(CardHighlighter& cardHighlighter) {
  engine::SpriteRenderer& sprite = *cardHighlighter.HighlightSprite();
  // Killed first, since the endless pulse would otherwise go on writing the same colour as the
  // fade.
  sprite.GetScene().Tweens().Kill(sprite.Owner(), false);
  FadeHighlight(sprite, 0.0f, {.duration = HIDE_DURATION});
}

}  // namespace klondike
