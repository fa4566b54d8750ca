#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {
double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Time::Time() : wallClock_(SteadySeconds) {}

void Time::SetTimeScale(float scale) { timeScale_ = std::max(0.0f, scale); }

void Time::SetWallClock(WallClock clock) { wallClock_ = clock ? std::move(clock) : WallClock(SteadySeconds); }

void Time::Advance(float realDeltaSeconds) {
  unscaledDeltaTime_ = std::clamp(realDeltaSeconds, 0.0f, maximumDeltaTime_);
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  gameTime_ += deltaTime_;
  ++frameCount_;
}

}  // namespace engine
