// The three steps of one touch on the table, as screen points in pixels
// (x, y from the bottom left, and a depth that is 0 for touches). The card
// input implements it; its own per-frame reading of the first finger and the
// scripted player's pointer events both end up here.
#pragma once

#include <glm/glm.hpp>

namespace klondike {

class IInputEvents {
 public:
  virtual ~IInputEvents() = default;
  virtual void OnInputPointBegin(glm::vec3 screenPoint) = 0;
  virtual void OnInputPointMove(glm::vec3 screenPoint) = 0;
  virtual void OnInputPointEnd() = 0;
};

}  // namespace klondike
