// One card-face theme: its type, the folder of its pictures (each named after
// its card) and the 52 face pictures, suit by suit (SPADES, HEARTS, CLUBS,
// DIAMONDS), ACE to KING within each suit. Made by ThemeStyles from the
// generated art; held by the theme handler, which loads a theme's pictures
// when it is applied or asked for and lets them go when another is applied,
// so that only the theme in use costs memory.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "persistence/Configuration.h"

namespace klondike {

struct CardFaceStyle {
  CardFaceType Type = CardFaceType::CLASSIC;
  std::string Folder;
  std::vector<engine::SpritePtr> CardFaceSpriteSheet;
};

}  // namespace klondike
