// Rasterised texts shared by every UI text showing the same string in the same
// style, packed into text atlas pages so that texts batch with each other. An
// entry lives while some text holds it; a page whose entries are all gone is
// reused; when every page is full, the page with the fewest live texts is taken
// back and those texts are drawn anew when next shown. Process-wide; main thread only.
#pragma once

#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"

namespace engine {

struct TextImage {
  // nullptr for an empty text.
  SpritePtr sprite;
  glm::ivec2 size{0};
  int lineCount = 0;
  std::shared_ptr<void> page;  // keeps the atlas area reserved while the image lives
  // Set when the cache needed the image's page back; the holder asks for the text again.
  mutable bool evicted = false;
};

class TextCache {
 public:
  static std::shared_ptr<const TextImage> Get(std::string_view utf8, const TextStyle& style);
  // Rasterisations done so far (to check that texts are cached, not redrawn every frame).
  static long RasterCount();
  static int PageCount();
};

}  // namespace engine
