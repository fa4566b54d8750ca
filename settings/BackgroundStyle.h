// One table background: its type, the path of the preview the settings screen
// shows (which reads it itself), the pattern tiled on the table, the main
// camera's background colour and, for an animated background, the sky
// material behind everything (none for a plain one). Made by ThemeStyles from
// the generated art with the pictures' paths; the theme handler reads the
// pattern and the sky while the background is in use or asked for, and lets
// them go when another is applied.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "persistence/Configuration.h"

namespace klondike {

struct BackgroundStyle {
  BackgroundType Type = BackgroundType::DEFAULT;
  std::string PreviewPath;
  std::string BackgroundPatternPath;
  std::string SkyboxPicturePath;
  engine::SpritePtr BackgroundPattern;
  glm::vec4 SkyboxColor{0.0f};
  engine::MaterialPtr SkyboxMaterial;
};

}  // namespace klondike
