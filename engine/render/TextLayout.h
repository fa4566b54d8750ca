// Lays out and rasterises text with SDL2_ttf and HarfBuzz shaping: splits it into
// runs by script and by the first font of the fallback chain that has the glyphs,
// shapes each run in its direction (Arabic and Hebrew right to left), wraps words
// (CJK between any two characters, an overlong word between characters) and
// aligns the lines. The result is white with alpha coverage; colour is a tint.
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
  TextAlignH align = TextAlignH::Left;

  bool operator==(const TextStyle&) const = default;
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
  static TextBitmap Rasterize(std::string_view utf8, const TextStyle& style);
};

}  // namespace engine
