// One card-back theme: its type and the picture every card's back shows. Made
// by ThemeStyles from the generated art; held by the theme handler.
#pragma once

#include "engine/render/Sprite.h"
#include "persistence/Configuration.h"

namespace klondike {

struct CardBackStyle {
  CardBackType Type = CardBackType::CLASSIC;
  engine::SpritePtr CardBack;
};

}  // namespace klondike
