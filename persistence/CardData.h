// One card of a saved table: its name (the card's label, e.g. "ACE SPADES"),
// its drawing order on the spot and whether it shows its face.
#pragma once

#include <string>

#include "engine/json/JsonRecord.h"

namespace klondike {

struct CardData {
  std::string name;
  int order = 0;
  bool isFacedUp = false;

  bool operator==(const CardData&) const = default;
};
JSON_RECORD(CardData, name, order, isFacedUp)

}  // namespace klondike
