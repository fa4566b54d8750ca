// One table spot of a saved table: the spot's scene-object name and its cards,
// bottom card first (the order the spot lists its attached cards in).
#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "persistence/CardData.h"

namespace klondike {

struct TableSpotData {
  std::string name;
  std::vector<CardData> cards;

  bool operator==(const TableSpotData&) const = default;
};
JSON_RECORD(TableSpotData, name, cards)

}  // namespace klondike
