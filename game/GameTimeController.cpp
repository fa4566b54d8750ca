#include "game/GameTimeController.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace klondike {

void GameTimeController::Awake() {
  timeLimit = timeLimitSource ? timeLimitSource->GetGameTimeLimitInSeconds() : -1.0f;
  timeLimitEnabled = timeLimit > 0.0f;
  currentTime = std::max(timeLimit, 0.0f);
}

void GameTimeController::ResetToDefault() { currentTime = timeLimitEnabled ? timeLimit : 0.0f; }

void GameTimeController::Update() {
  float delta = GetScene().GetTime().DeltaTime();
  if (!timeLimitEnabled) {
    currentTime += delta;
    return;
  }
  currentTime -= delta;
  if (currentTime > 0.0f) return;
  currentTime = 0.0f;
  if (onTimesUp) {
    auto action = std::move(onTimesUp);
    onTimesUp = nullptr;
    action();
  }
  PauseTimer();
}

void GameTimeController::PauseGame() {
  engine::Time& time = GetScene().GetTime();
  // Freezing twice must not remember the frozen scale, or the game never thaws.
  if (time.TimeScale() != 0.0f) currentTimeScale = time.TimeScale();
  time.SetTimeScale(0.0f);
}

void GameTimeController::ResumeGame() { GetScene().GetTime().SetTimeScale(currentTimeScale); }

}  // namespace klondike
