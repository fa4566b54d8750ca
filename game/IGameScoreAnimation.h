// The score balloon: every change of the score pops up where the points came
// from and flies into the HUD's score, which counts to the new value. The
// score animation implements it; the match handler calls it on every change
// and clears it with the table.
#pragma once

#include <glm/glm.hpp>

namespace klondike {

class IGameScoreAnimation {
 public:
  virtual ~IGameScoreAnimation() = default;
  // origin: in the HUD's space (screen pixels for a screen-space HUD).
  virtual void StartAnimation(glm::vec3 origin, int oldScore, int newScore) = 0;
  virtual void Clear() = 0;
};

}  // namespace klondike
