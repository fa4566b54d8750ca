// The fonts text is drawn with: a primary font (a resource path such as
// "Fonts/Rounded", or the system sans font for "Default") followed by a fallback
// chain over the system's fonts so that Latin, Cyrillic, Greek, Arabic, Hebrew,
// Thai and CJK all find glyphs. Opened SDL2_ttf fonts are cached per size.
// Process-wide; main thread only. Used by TextLayout.
#pragma once

#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary {
 public:
  // The faces to try for a font name, primary first; each entry is an index for Open.
  static const std::vector<int>& Chain(std::string_view fontName, bool bold);
  // The opened font of a face at a pixel size (nullptr if it cannot be opened).
  static TTF_Font* Open(int face, int pixelSize);
  static const std::string& FacePath(int face);
  // Whether the face has a glyph for the code point.
  static bool Provides(int face, char32_t codePoint);
  // Closes every font (before SDL_ttf shuts down).
  static void CloseAll();
};

}  // namespace engine
