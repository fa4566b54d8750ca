#include "game/MovableSpot.h"

#include "engine/core/Transform.h"
#include "game/Card.h"

namespace klondike {

void MovableSpot::UpdateSpotOrientation(bool isRightHandedMode) {
  GetTransform().SetLocalPosition(isRightHandedMode ? rightHandedSpotPosition_ : leftHandedSpotPosition_);
  OnSpotOrientationChange();
}

std::vector<glm::vec3> MovableSpot::GetGroupLandingPositions(int cards) const {
  const glm::vec3 p = GetTransform().Position();
  const float step = GroupFanStep();
  const int before = CardCount();
  const int total = before + cards;
  float z = p.z - Card::Z_STEP * static_cast<float>(before);
  std::vector<glm::vec3> places;
  for (int k = 0; k < cards; ++k) {
    // The k-th card to land ends at index before + k; on a fan it takes the
    // slot the fan at rest gives that index, so the table ends at rest.
    const float x = p.x + step * static_cast<float>(FanSlot(before + k, total));
    places.push_back({x, p.y, z});
    z -= Card::Z_STEP;
  }
  return places;
}

}  // namespace klondike
