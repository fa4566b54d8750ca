// One table background: its type, the preview the settings screen shows, the
// pattern tiled on the table, the main camera's background colour and, for an
// animated background, the sky material behind everything (none for a plain
// one). Made by ThemeStyles from the generated art; held by the theme handler.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "persistence/Configuration.h"

namespace klondike {

struct BackgroundStyle {
  BackgroundType Type = BackgroundType::DEFAULT;
  engine::SpritePtr Preview;
  engine::SpritePtr BackgroundPattern;
  glm::vec4 SkyboxColor{0.0f};
  engine::MaterialPtr SkyboxMaterial;
};

}  // namespace klondike
