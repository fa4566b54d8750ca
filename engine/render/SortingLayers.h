// The named drawing layers in the order they are drawn, first to last. Every
// sprite names its layer; a layer drawn later covers one drawn earlier whatever
// the depth. A name nobody declared draws as "Default" (logged once).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  // "Default", "TableSpot", "AttachedCard", "CoachMarkBackground", "DettachedCard",
  // "TableSpotSelector", "FX".
  static const std::vector<std::string>& Names();
  // Replaces the declared layers (the first one is where unknown names go).
  static void Declare(std::vector<std::string> names);
  // The drawing rank of a layer name: its index among the declared names.
  static int IndexOf(std::string_view name);
};

}  // namespace engine
