// The frame system that advances Input at the start of each frame
// (FrameStage::BeforeUpdate), before the UI event system and the game read it.
#pragma once

#include "engine/core/Scene.h"

namespace engine {

class InputSystem final : public FrameSystem {
 public:
  void Step(Time& time) override;
};

}  // namespace engine
