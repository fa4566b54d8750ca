// A table spot that changes sides with the handedness setting: the foundations,
// the stock and the waste. The settings call UpdateSpotOrientation whenever the
// right-handed setting is loaded or changed. The stock and the waste also take
// whole groups of cards from each other (replenish and its undo, the undo of a
// draw); both motions land them where GetGroupLandingPositions says.
#pragma once

#include <vector>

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

  // Where a group of cards sent here lands, in the order they fly (the group's
  // last card first): each one 0.025 nearer than the one before; onto a fan,
  // each in the slot the fan at rest gives it once the whole group is here
  // (the last two of three or more in the second and third slots, one or two
  // cards from the first slot on). Read before they land.
  std::vector<glm::vec3> GetGroupLandingPositions(int cards) const;

 protected:
  virtual void OnSpotOrientationChange() {}
  // The step between the fanned slots of a landing group; 0 where cards stack straight.
  virtual float GroupFanStep() const { return 0.0f; }
  // The fan slot of the card at this index, bottom first, among totalCards at rest.
  virtual int FanSlot(int index, int totalCards) const {
    (void)index;
    (void)totalCards;
    return 0;
  }

 private:
  glm::vec3 leftHandedSpotPosition_{0.0f};
  glm::vec3 rightHandedSpotPosition_{0.0f};
};

}  // namespace klondike
