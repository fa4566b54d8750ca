// Rasterised glyphs shared by every text, by face, pixel size and glyph (as HarfBuzz shapes
// runs into glyphs): a glyph is drawn once and then only looked up, so a label that changes
// every frame costs its shaping and a lookup per glyph. Glyphs live on streamed 512 px pages
// (their pixels only on the GPU). The next page is always made a page ahead, so filling one
// never costs a frame an allocation; past the page budget the page used longest ago (never
// one used this frame) is emptied for new glyphs, and the epoch tells texts to look their
// glyphs up again. A lost GL context empties every page the same way.
// Process-wide; main thread only. Used by Text (drawing) and TextLayout (rasterising).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Texture;

struct GlyphKey {
  int face = 0;
  int pixelSize = 0;
  unsigned glyph = 0;
  bool operator==(const GlyphKey&) const = default;
};

// A glyph's coverage as white with alpha, and where it sits: `offset` is its top-left
// pixel from the pen position on the baseline (x right, y down).
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  glm::ivec2 offset{0};
  std::vector<std::uint8_t> rgba;
};

// Where a glyph's ink lies across, in whole pixels from the pen (as its bitmap would).
struct GlyphInk {
  int left = 0;
  int width = 0;
};

struct GlyphSlot {
  Texture* page = nullptr;  // nullptr for a glyph without ink (a blank)
  glm::ivec4 rect{0};       // pixels on the page: x, y from the top left, width, height
  glm::ivec2 offset{0};
};

class GlyphAtlas {
 public:
  static constexpr int PAGE_PIXELS = 512;  // a page is this many pixels square
  static constexpr int MAX_PAGES = 8;

  // The glyph on a page, rasterised there the first time it is asked for. The slot is
  // valid until the epoch changes.
  static GlyphSlot Find(const GlyphKey& key);
  // The glyph's ink across, from its hinted outline (remembered; nothing is rasterised).
  static GlyphInk Ink(const GlyphKey& key);
  // Rasterises the glyph afresh (for pictures of text made on the CPU).
  static GlyphBitmap Rasterize(const GlyphKey& key);
  // Bumped whenever slots handed out before may point to other pixels now.
  static int Epoch();
  // Called once a frame by the renderer, before the texts get ready to draw.
  static void BeginFrame();

  // Glyphs rasterised into pages so far, and pages made (to check that glyphs are reused).
  static long RasterCount();
  static int PageCount();
  // Empties every page (tests start afresh).
  static void Clear();
};

}  // namespace engine
