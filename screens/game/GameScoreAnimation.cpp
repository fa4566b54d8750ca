/*
 * Turns a score change into a balloon flight followed by a count-up of the HUD's score. The
 * count-up is given to the balloon as its end action, so it starts on arrival; if no balloon can
 * fly, it starts at once. Weak pointers track the borrowed balloons, so that Clear can call back
 * those still out.
 */
#include "screens/game/GameScoreAnimation.h"

#include <algorithm>

#include "audio/AnimationRepository.h"
#include "audio/PoolingObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/game/GameScoreBalloonAnimation.h"
#include "screens/game/GameScoreUpdateAnimation.h"

namespace klondike {
namespace {

// A destroyed balloon and an inactive one both count as back.
bool IsOut(const std::weak_ptr<PoolingObject>& balloon) {
  auto alive = balloon.lock();
  return alive && alive->Owner().ActiveSelf();
}

}  // namespace

void GameScoreAnimation::StartAnimation(glm::vec3 scoreOriginPosition, int oldScore, int newScore) {
  std::erase_if(activeAnimation_, [](const auto& balloon) { return !IsOut(balloon); });
  engine::Transform* balloon = AnimationRepository::GetAnimatedGameScoreBalloon();
  auto* flight = balloon ? balloon->Owner().GetComponent<GameScoreBalloonAnimation>() : nullptr;
  if (!flight) {
    // A balloon without a flight component was still borrowed, so it is returned before the plain
    // count.
    if (balloon) PoolingObject::HandBack(balloon->Owner());
    StartCountUp(oldScore, newScore);
    return;
  }
  // The parent is set before the flight starts, because the flight works out its rise from the
  // local position.
  balloon->SetParent(&hudTransform_, false);
  if (auto* pooling = balloon->Owner().GetComponent<PoolingObject>()) {
    activeAnimation_.push_back(pooling->WeakSelf<PoolingObject>());
  }
  auto self = WeakSelf<GameScoreAnimation>();
  // The balloon shows the difference: 100 to 110 gives 10, and 20 to 5 gives -15.
  flight->StartAnimation(scoreOriginPosition, gameScoreText_.GetTransform().Position(), newScore - oldScore,
                         [self, oldScore, newScore] {
                           if (auto alive = self.lock()) alive->StartCountUp(oldScore, newScore);
                         });
}

void GameScoreAnimation::StartCountUp(int oldScore, int newScore) {
  GameScoreUpdateAnimation(gameScoreText_, gameScoreBright_).StartAnimation(glm::vec3(0.0f), oldScore, newScore);
}

void GameScoreAnimation::Clear() {
  for (const auto& balloon : activeAnimation_) {
    if (IsOut(balloon)) balloon.lock()->Disable();
  }
  activeAnimation_.clear();
  engine::TweenEngine& tweens = GetScene().Tweens();
  tweens.Kill(gameScoreText_.Owner());
  tweens.Kill(gameScoreBright_.Owner());
  // A count stopped midway could leave the glow lit, so it is put out by hand.
  gameScoreBright_.SetAlpha(0.0f);
}

int GameScoreAnimation::FlyingBalloons() const {
  return static_cast<int>(std::count_if(activeAnimation_.begin(), activeAnimation_.end(), IsOut));
}

}  // namespace klondike
