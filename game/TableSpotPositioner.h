// Where the cards of a table spot lie: the base of every spot's layout. Each
// kind of spot (pile, waste) overrides the places it lays its cards at.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace klondike {

class TableSpotPositioner : public engine::Component {
 public:
  // The world place of the next card to arrive.
  virtual glm::vec3 GetAttachingCardPosition() const = 0;
  // The world place of the card with this order.
  virtual glm::vec3 GetCardPosition(int order) const = 0;
};

}  // namespace klondike
