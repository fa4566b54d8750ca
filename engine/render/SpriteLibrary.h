// Pictures by resource path ("Cards/ACE SPADES", "Backgrounds/Green"), loaded once
// through Resources and SDL2_image and packed into shared atlas pages so that a
// whole table draws from a few textures. Process-wide; main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class Texture;

class SpriteLibrary {
 public:
  // The sprite of a picture by resource path, loaded on first use; nullptr (logged
  // once) when the picture is missing or unreadable. Settings apply on first load.
  static SpritePtr Load(std::string_view path, SpriteSettings settings = {});
  // A picture made in code (RGBA rows from the top), packed into the atlas under a name;
  // a later Load of the same name returns it.
  static SpritePtr Add(std::string_view name, int width, int height, const std::vector<std::uint8_t>& rgba,
                       SpriteSettings settings = {});
  // A sprite of plain white, for tinted quads and UI panels.
  static SpritePtr White();
  // The atlas pages made so far.
  static std::vector<std::shared_ptr<Texture>> Pages();
  // Forgets every sprite and page (tests start afresh).
  static void Clear();
};

}  // namespace engine
