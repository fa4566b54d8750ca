#include "game/MovableSpot.h"

#include "engine/core/Transform.h"

namespace klondike {

void MovableSpot::UpdateSpotOrientation(bool isRightHandedMode) {
  GetTransform().SetLocalPosition(isRightHandedMode ? rightHandedSpotPosition_ : leftHandedSpotPosition_);
  OnSpotOrientationChange();
}

}  // namespace klondike
