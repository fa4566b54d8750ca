/*
 * Runs one score count as tweens: the glow lights up while the text counts, and the count's end
 * starts the glow's fade-out. The tween callbacks hold weak handles to the text and the glow and
 * never `this`, so they do nothing once a component is gone and do not need the animation object.
 */
#include "screens/game/GameScoreUpdateAnimation.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace klondike {
namespace {

// The fade ends on the exact alpha (a blend from a part-lit glow may stop an
// ulp short), since a count's end asks whether the glow is exactly lit.
void FadeBright(engine::Image& bright, float alpha, float seconds) {
  auto handle = bright.WeakSelf<engine::Image>();
  bright.GetScene().Tweens().Fade(
      bright.Owner(),
      [handle] {
        auto image = handle.lock();
        // With the glow gone there is no colour to start from; the transparent value only
        // satisfies the tween, as the setter then writes nothing.
        return image ? image->Color() : glm::vec4(0.0f);
      },
      [handle](glm::vec4 color) {
        if (auto image = handle.lock()) image->SetColor(color);
      },
      alpha,
      {.duration = seconds, .onComplete = [handle, alpha] {
         if (auto image = handle.lock()) image->SetAlpha(alpha);
       }});
}

}  // namespace

void GameScoreUpdateAnimation::StartAnimation(glm::vec3, int oldScore, int newScore) {
  // Both run at once: the glow needs 0.2 s and the count 0.4 s, so an undisturbed glow is fully
  // lit by the time the count ends and checks it.
  FadeGameScoreBrightAnimation(1.0f);
  StartGameScoreIncrementAnimation(oldScore, newScore);
}

void GameScoreUpdateAnimation::FadeGameScoreBrightAnimation(float alpha) {
  FadeBright(gameScoreBright_, alpha, BRIGHT_FADE_SECONDS);
}

void GameScoreUpdateAnimation::StartGameScoreIncrementAnimation(int oldScore, int newScore) {
  auto text = gameScoreText_.WeakSelf<engine::Text>();
  auto bright = gameScoreBright_.WeakSelf<engine::Image>();
  gameScoreText_.GetScene().Tweens().Int(
      &gameScoreText_.Owner(), oldScore, newScore,
      [text](int score) {
        if (auto alive = text.lock()) alive->SetText(std::to_string(score));
      },
      {.duration = INCREMENT_SECONDS,
       .ease = engine::Ease::Linear,
       .onComplete =
           [bright] {
             auto glow = bright.lock();
             if (glow && glow->Color().a == 1.0f) FadeBright(*glow, 0.0f, BRIGHT_FADE_SECONDS);
           }});
}

}  // namespace klondike
