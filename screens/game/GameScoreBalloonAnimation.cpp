/*
 * Flies one pooled balloon in two phases: it pops up while rising, then moves to the score while
 * shrinking. Each phase starts a scale tween and a position tween side by side, and the position
 * tween's completion leads on. The last completion runs the caller's end action and hands the
 * balloon back.
 */
#include "screens/game/GameScoreBalloonAnimation.h"

#include <cassert>

#include "audio/PoolingObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "screens/game/GameScoreBalloonViewHandler.h"

namespace klondike {

void GameScoreBalloonAnimation::Awake() {
  gameScoreBalloonViewHandler_ = Owner().GetComponent<GameScoreBalloonViewHandler>();
  assert(gameScoreBalloonViewHandler_ && "the balloon template carries its view handler");
}

// Killing the tweens also drops the pending end action, so a balloon disabled in flight starts no
// count-up.
void GameScoreBalloonAnimation::OnDisable() { GetScene().Tweens().Kill(Owner()); }

void GameScoreBalloonAnimation::StartAnimation(glm::vec3 scoreOriginPosition, glm::vec3 gameScoreTextWorldPosition,
                                               int pointsReceived, Action animationEndAction) {
  GetScene().Tweens().Kill(Owner());
  engine::Transform& balloon = GetTransform();
  // A pooled copy keeps the place and scale of its last flight, so both are reset before the rise
  // reads the local position.
  balloon.SetPosition(scoreOriginPosition);
  balloon.SetLocalScale(glm::vec3(START_SCALE));
  gameScoreBalloonViewHandler_->SetScore(pointsReceived);
  gameScoreBalloonViewHandler_->SetBallloonColor(pointsReceived);
  // The tweens' callbacks die with this object, so they may hold `this`.
  ShowGameScoreBalloon([this, gameScoreTextWorldPosition, end = std::move(animationEndAction)] {
    MoveGameScoreBalloon(gameScoreTextWorldPosition, [this, end] {
      // An empty end action is allowed. It runs before the hand-back, while the balloon is still
      // out.
      if (end) end();
      PoolingObject::HandBack(Owner());
    });
  });
}

void GameScoreBalloonAnimation::ShowGameScoreBalloon(Action onComplete) {
  engine::TweenEngine& tweens = GetScene().Tweens();
  engine::Transform& balloon = GetTransform();
  tweens.Scale(balloon, glm::vec3(1.0f), {.duration = SHOW_SECONDS, .ease = engine::Ease::OutBack});
  // The rise carries onComplete because it outlasts the pop-up, 0.6 s against 0.3 s. From a local
  // y of 40 it ends at 190.
  tweens.MoveLocal(balloon, balloon.LocalPosition() + glm::vec3(0.0f, RISE_HEIGHT, 0.0f),
                   {.duration = RISE_SECONDS, .ease = engine::Ease::OutCubic, .onComplete = std::move(onComplete)});
}

void GameScoreBalloonAnimation::MoveGameScoreBalloon(glm::vec3 destination, Action onComplete) {
  engine::TweenEngine& tweens = GetScene().Tweens();
  engine::Transform& balloon = GetTransform();
  tweens.Scale(balloon, glm::vec3(0.0f), {.duration = SHRINK_SECONDS, .ease = engine::Ease::InQuad});
  // The target is a world position, unlike the rise's local one, and was read when the flight
  // began, so a score text that moves meanwhile is not followed.
  tweens.Move(balloon, destination,
              {.duration = FLY_SECONDS, .ease = engine::Ease::InQuad, .onComplete = std::move(onComplete)});
}

void GameScoreBalloonAnimation::HideGameScoreBalloon(Action onComplete) {
  GetScene().Tweens().Scale(GetTransform(), glm::vec3(1.0f),
                            {.duration = HIDE_SECONDS, .onComplete = std::move(onComplete)});
}

}  // namespace klondike
