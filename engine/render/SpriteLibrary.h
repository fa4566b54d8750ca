// Pictures by resource path ("Sprites/CardFaces/CLASSIC/ACE SPADES"). A picture the art
// generator put on an atlas page (Atlases/index.json) draws from that page, so a whole table
// draws from a few textures; any other picture file becomes a texture of its own. Pages
// decode on worker threads from the moment a picture on them is loaded and upload before the
// first frame that draws them. A page lives while some sprite on it is held: dropping every
// sprite of a theme (switching to another) frees its pages. Process-wide; main thread only.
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
  // The sprite of a picture by resource path, the same one while it is held; nullptr (logged
  // once) when the picture is missing or unreadable. Settings apply when it is loaded.
  static SpritePtr Load(std::string_view path, SpriteSettings settings = {});
  // A picture made in code (RGBA rows from the top), packed into pages that keep their
  // pixels (nothing else could give them back after a lost context), under a name; a later
  // Load of the same name returns it. Kept until Clear.
  static SpritePtr Add(std::string_view name, int width, int height, const std::vector<std::uint8_t>& rgba,
                       SpriteSettings settings = {});
  // A sprite of plain white, for tinted quads and UI panels.
  static SpritePtr White();
  // The atlas pages and pictures' textures alive now.
  static std::vector<std::shared_ptr<Texture>> Pages();
  // Forgets every sprite and page (tests start afresh).
  static void Clear();
};

}  // namespace engine
