// The fonts text is drawn with: a primary font (a resource path such as
// "Fonts/Rounded", or the system sans font for "Default") followed by a fallback
// chain over the system's fonts so that Latin, Cyrillic, Greek, Arabic, Hebrew,
// Thai and CJK all find glyphs. Each face's file is mapped once; a size's line metrics are
// read once through SDL2_ttf and kept, the font itself closed.
// The same faces are also opened with FreeType and HarfBuzz directly, per size, for shaping
// runs into glyphs and rasterising single glyphs. Process-wide; main thread only. Used by
// TextLayout and GlyphAtlas.
#pragma once

#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;
typedef struct FT_FaceRec_* FT_Face;
typedef struct hb_font_t hb_font_t;

namespace engine {

class FontLibrary {
 public:
  // The faces to try for a font name, primary first; each entry is an index for Open.
  static const std::vector<int>& Chain(std::string_view fontName, bool bold);
  // A line's height above and below the baseline for a face at a pixel size, in pixels, as the
  // text library measures it (both 0 when the face cannot be opened).
  struct LineMetrics {
    int ascent = 0;
    int descent = 0;  // below the baseline, positive
  };
  static LineMetrics Metrics(int face, int pixelSize);
  static const std::string& FacePath(int face);
  // The FreeType face and the HarfBuzz font of a face at a pixel size, hinted as the opened
  // font is (nullptr if the file cannot be opened).
  static FT_Face FreeTypeFace(int face, int pixelSize);
  static hb_font_t* ShapingFont(int face, int pixelSize);
  // Whether the face has a glyph for the code point.
  static bool Provides(int face, char32_t codePoint);
  // Closes every font (before SDL_ttf shuts down).
  static void CloseAll();
};

}  // namespace engine
