// The time the input gates and the scripted player keep their intervals in,
// while this lives: the frames' unscaled time instead of the wall clock. With
// --fast headless frames follow each other faster than real time, and the
// gates' intervals must pass in the game's own time for a scripted match to
// run at that speed. Added by the game scene for --fast; gone with the scene,
// it gives the gates their steady clock back.
#pragma once

#include <chrono>

#include "engine/core/Component.h"

namespace app {

class FrameClock : public engine::Component {
 public:
  std::chrono::steady_clock::time_point Now() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace app
