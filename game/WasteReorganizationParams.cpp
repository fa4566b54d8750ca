#include "game/WasteReorganizationParams.h"

#include <sstream>

#include "game/Card.h"

namespace klondike {

std::string WasteReorganizationParams::ToString() const {
  std::ostringstream out;
  out << "\nrightHandedMode: " << (RightHandedMode ? "True" : "False");
  for (std::size_t i = 0; i < MovingWasteCards.size(); ++i) {
    out << "\nmovingWasteCards[" << i << "]: " << MovingWasteCards[i]->ToString();
  }
  out << "\ntotalInputCards: " << TotalInputCards;
  out << "\ntotalOutputCards: " << totalOutputCards;
  return out.str();
}

}  // namespace klondike
