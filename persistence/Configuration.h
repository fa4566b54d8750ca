// The player's settings: four switches and three theme choices, stored under
// "CONFIGURATION" by ConfigurationPreferences. Enumerations are stored as their
// integers, so their values never change.
#pragma once

#include "engine/json/JsonRecord.h"

namespace klondike {

enum class CardFaceType { CLASSIC = 0, VINTAGE = 1, BOLD = 2, TOLVANA = 3 };
enum class CardBackType {
  CLASSIC = 0,
  PURPLE_WAVES = 1,
  DARK = 2,
  FLOWERS = 3,
  PURPLE_POLYGONS = 4,
  BLUE = 5,
  BROWN = 6
};
enum class BackgroundType {
  DEFAULT = 0,
  BLUE = 1,
  LEATHER_BROWN = 2,
  GREEN = 3,
  MAGENTA = 4,
  PURPLE = 5,
  RED = 6,
  BLACK = 7,
  ANIMATED_DEEP_SPACE = 8,
};

struct Configuration {
  bool MoveByTouching = true;
  bool RightHandedMode = true;
  bool SoundEffects = true;
  bool BackgroundMusic = true;
  klondike::CardFaceType CardFaceType = klondike::CardFaceType::CLASSIC;
  klondike::CardBackType CardBackType = klondike::CardBackType::CLASSIC;
  klondike::BackgroundType BackgroundType = klondike::BackgroundType::DEFAULT;
  bool WinnableDealsOnly = false;

  bool operator==(const Configuration&) const = default;
};
JSON_RECORD(Configuration, MoveByTouching, RightHandedMode, SoundEffects, BackgroundMusic, CardFaceType, CardBackType,
            BackgroundType)

}  // namespace klondike
