// A table spot that changes sides with the handedness setting: the foundations,
// the stock and the waste. The settings call UpdateSpotOrientation whenever the
// right-handed setting is loaded or changed.
#pragma once

#include <glm/glm.hpp>

#include "game/TableSpot.h"

namespace klondike {

class MovableSpot : public TableSpot {
 public:
  // Places in the parent's space, set by the table builder.
  void SetSpotPositions(glm::vec3 leftHanded, glm::vec3 rightHanded) {
    leftHandedSpotPosition_ = leftHanded;
    rightHandedSpotPosition_ = rightHanded;
  }
  glm::vec3 LeftHandedSpotPosition() const { return leftHandedSpotPosition_; }
  glm::vec3 RightHandedSpotPosition() const { return rightHandedSpotPosition_; }

  void UpdateSpotOrientation(bool isRightHandedMode);

 protected:
  virtual void OnSpotOrientationChange() {}

 private:
  glm::vec3 leftHandedSpotPosition_{0.0f};
  glm::vec3 rightHandedSpotPosition_{0.0f};
};

}  // namespace klondike
