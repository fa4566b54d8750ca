#include "app/match/FrameClock.h"

#include "engine/core/Scene.h"
#include "input/InputChecker.h"

namespace app {

std::chrono::steady_clock::time_point FrameClock::Now() const {
  const std::chrono::duration<double> since(GetScene().GetTime().UnscaledTime());
  return std::chrono::steady_clock::time_point{} + std::chrono::duration_cast<std::chrono::steady_clock::duration>(since);
}

void FrameClock::Awake() {
  auto self = WeakSelf<FrameClock>();
  klondike::InputChecker::SetClock([self] {
    if (auto clock = self.lock()) return clock->Now();
    return std::chrono::steady_clock::now();
  });
}

void FrameClock::OnDestroy() { klondike::InputChecker::SetClock(nullptr); }

}  // namespace app
