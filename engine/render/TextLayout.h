// Lays out text: splits it into runs by script and by the first font of the fallback chain
// that has the glyphs, shapes each run with HarfBuzz in its direction (Arabic and Hebrew
// right to left), wraps words (CJK between any two characters, an overlong word between
// characters) and aligns the lines. The result is the glyphs with their pen positions, which
// UI texts draw from the glyph atlas; Rasterize makes a picture of them on the CPU (white
// with alpha coverage; colour is a tint). Shaped runs are remembered, so a label showing
// words and numbers it showed before is laid out without shaping.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class TextAlignH { Left, Center, Right };

struct TextStyle {
  std::string font = "Default";
  int pixelSize = 32;
  bool bold = false;
  float lineSpacing = 1.0f;
  // Lines longer than this many pixels wrap at word breaks; 0 keeps each paragraph on one line.
  int wrapWidth = 0;
  // A word longer than the wrap width is broken between characters; when false it stays whole
  // on a line of its own, however far it reaches.
  bool breakWords = true;
  TextAlignH align = TextAlignH::Left;

  bool operator==(const TextStyle&) const = default;
};

// One glyph of laid-out text: which glyph of which face and size, and its pen position in
// pixels from the text's top left (x to the right, y down to the baseline).
struct PlacedGlyph {
  int face = 0;
  int pixelSize = 0;
  unsigned glyph = 0;
  glm::ivec2 pen{0};
};

struct LaidText {
  // The block's size: the widest line (a wrapped, aligned block is as wide as its wrap
  // width), the height of all lines.
  glm::ivec2 size{0};
  int lineCount = 0;
  std::vector<PlacedGlyph> glyphs;
};

struct TextBitmap {
  int width = 0;
  int height = 0;
  int lineCount = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top
};

class TextLayout {
 public:
  // Pixel size of the laid-out text (width of the widest line, height of all lines).
  static glm::ivec2 Measure(std::string_view utf8, const TextStyle& style);
  static LaidText Lay(std::string_view utf8, const TextStyle& style);
  static TextBitmap Rasterize(std::string_view utf8, const TextStyle& style);
};

}  // namespace engine
