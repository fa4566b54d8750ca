// Shows every change of the score: a balloon from the animation repository's
// pool flies from where the points came from into the HUD's score, which then
// counts to the new value with its glow lit. A component of the game screen,
// made by its builder; the match handler calls it on every score change and
// clears it with the table.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/IGameScoreAnimation.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace klondike {

class PoolingObject;

class GameScoreAnimation : public engine::Component, public IGameScoreAnimation {
 public:
  // hudTransform: where balloons fly, over the HUD; the score text and its glow.
  GameScoreAnimation(engine::Transform& hudTransform, engine::Text& gameScoreText, engine::Image& gameScoreBright)
      : hudTransform_(hudTransform), gameScoreText_(gameScoreText), gameScoreBright_(gameScoreBright) {}

  // Without a repository (or with a balloon that cannot fly) the score only counts.
  void StartAnimation(glm::vec3 scoreOriginPosition, int oldScore, int newScore) override;
  // Every balloon still out goes back at once, and a count still running stops:
  // the table it counted for is gone, and the HUD is reset next.
  void Clear() override;

  // Balloons out now.
  int FlyingBalloons() const;

 private:
  void StartCountUp(int oldScore, int newScore);

  engine::Transform& hudTransform_;
  engine::Text& gameScoreText_;
  engine::Image& gameScoreBright_;
  // The balloons handed out since the last Clear (those back already are dropped at the next borrow).
  std::vector<std::weak_ptr<PoolingObject>> activeAnimation_;
};

}  // namespace klondike
