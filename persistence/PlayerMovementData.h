// The stored form of one player movement: card names, spot names, the kind of
// movement as its integer, the flip flag and the magic wand's old order, in
// this order. Written inside the "PLAYER_MOVEMENTS" list by Preferences.
#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace klondike {

struct PlayerMovementData {
  std::vector<std::string> carsdName;
  std::string oldTableSpotName;
  std::string newTableSpotName;
  int playerMovementType = -1;
  bool needsFlip = false;
  int oldCardOrder = 0;

  bool operator==(const PlayerMovementData&) const = default;
};
JSON_RECORD(PlayerMovementData, carsdName, oldTableSpotName, newTableSpotName, playerMovementType, needsFlip,
            oldCardOrder)

}  // namespace klondike
