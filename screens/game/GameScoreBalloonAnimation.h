// One score balloon's flight: it pops up at the points' origin while rising
// RISE_HEIGHT canvas units, then shrinks into the HUD's score; there it runs
// the end action (the score's count-up) and goes back to its pool. A component
// on every copy of the balloon template, beside its view handler; the score
// animation borrows a copy and starts it. Its tweens live on its own object,
// so a copy handed back early (Clear) stops where it is.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace klondike {

class GameScoreBalloonViewHandler;

class GameScoreBalloonAnimation : public engine::Component {
 public:
  using Action = std::function<void()>;

  static constexpr float START_SCALE = 0.0f;
  static constexpr float SHOW_SECONDS = 0.3f;
  static constexpr float RISE_SECONDS = 0.6f;
  static constexpr float RISE_HEIGHT = 150.0f;
  static constexpr float SHRINK_SECONDS = 0.2f;
  static constexpr float FLY_SECONDS = 0.1f;
  static constexpr float HIDE_SECONDS = 0.06f;

  // Both points in screen pixels (the HUD's space).
  void StartAnimation(glm::vec3 scoreOriginPosition, glm::vec3 gameScoreTextWorldPosition, int pointsReceived,
                      Action animationEndAction);
  // Back to full size, then onComplete.
  void HideGameScoreBalloon(Action onComplete);

  GameScoreBalloonViewHandler& View() const { return *gameScoreBalloonViewHandler_; }

 protected:
  void Awake() override;
  // Handed back, it stops flying: a later borrow starts afresh.
  void OnDisable() override;

 private:
  void ShowGameScoreBalloon(Action onComplete);
  void MoveGameScoreBalloon(glm::vec3 destination, Action onComplete);

  GameScoreBalloonViewHandler* gameScoreBalloonViewHandler_ = nullptr;
};

}  // namespace klondike
