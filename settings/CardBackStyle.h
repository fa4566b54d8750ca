// One card-back theme: its type, the path of its picture and, while the theme
// is in use, the picture every card's back shows. Made by ThemeStyles from the
// generated art; held by the theme handler, which reads the picture when the
// theme is applied or asked for and lets it go when another is applied.
#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "persistence/Configuration.h"

namespace klondike {

struct CardBackStyle {
  CardBackType Type = CardBackType::CLASSIC;
  std::string CardBackPath;
  engine::SpritePtr CardBack;
};

}  // namespace klondike
