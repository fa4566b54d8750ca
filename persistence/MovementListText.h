// The stored text of the movement list, {"array":[...]}, byte for byte what the record
// serialiser writes for the whole list, but built from the text of the list stored before:
// the movements the two lists share at their start are not written again, so a move costs
// the text of one movement (an undo, none). Owned by Preferences for the run.
#pragma once

#include <string>
#include <vector>

#include "persistence/PlayerMovementData.h"

namespace klondike {

class MovementListText {
 public:
  // The text of this list.
  const std::string& For(const std::vector<PlayerMovementData>& movements);

 private:
  std::vector<PlayerMovementData> movements_;  // the list text_ holds
  std::vector<std::size_t> ends_;              // where each movement's text ends in text_
  std::string text_ = "{\"array\":[]}";
};

}  // namespace klondike
