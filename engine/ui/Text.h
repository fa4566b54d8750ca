// A UI text: a string in a font and size, tinted by the colour, placed in its
// rectangle by the alignment, wrapped at the rectangle's width or left on one
// line, optionally shrunk or grown (auto-size between a least and a largest
// size) until it fits the rectangle without cutting a word. Laid out at the screen's pixel size and drawn glyph by
// glyph from the glyph atlas: an unchanged text costs nothing, a changed one its layout.
#pragma once

#include <memory>
#include <string>

#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
 public:
  Text() = default;
  explicit Text(std::string text) : text_(std::move(text)) {}

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  const std::string& Font() const { return font_; }
  // A font resource path ("Fonts/Rounded") or "Default"; the fallback chain follows it.
  void SetFont(std::string font) { font_ = std::move(font); }
  // In canvas units (scaled to pixels with the canvas).
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  bool Bold() const { return bold_; }
  void SetBold(bool bold) { bold_ = bold; }
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
  bool Wrap() const { return wrap_; }
  void SetWrap(bool wrap) { wrap_ = wrap; }
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
  // Auto-size (best fit): the largest size in [minSize, maxSize] at which the text fits the
  // rectangle, wrapping (when it wraps) only between words and never cutting one.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool enabled, int minSize = 10, int maxSize = 60);

  // The size the text is drawn at after auto-size, in canvas units.
  int ResolvedFontSize();
  // Size of the text as laid out, in canvas units (wrapping at the rectangle's width when it wraps).
  float PreferredWidth();
  float PreferredHeight();
  // Number of lines of the last drawn layout.
  int LineCount() const { return laid_.lineCount; }

  void Prepare() override;
  void Draw(SpriteBatch& batch, const CanvasVisit& visit) override;

 private:
  float PixelScale() const;
  TextStyle StyleAt(int size, float scale) const;
  bool WidthFits(int layoutWidth, int size, float scale, float boxWidth) const;

  std::string text_;
  std::string font_ = "Default";
  int fontSize_ = 32;
  bool bold_ = false;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool wrap_ = true;
  float lineSpacing_ = 1.0f;
  bool autoSize_ = false;
  int minSize_ = 10;
  int maxSize_ = 60;
  // One quad of the drawn text: a glyph's rectangle on its page, placed from the top left.
  struct GlyphQuad {
    Texture* page;
    glm::vec4 uv;
    glm::ivec2 low;   // pixels from the text's top left
    glm::ivec2 size;  // pixels
  };
  void FindGlyphs();

  LaidText laid_;
  bool laidOut_ = false;
  std::string laidText_;
  TextStyle laidStyle_;
  std::vector<GlyphQuad> quads_;
  int quadsEpoch_ = 0;
  // Auto-size memo: the answer for a text, box and scale.
  std::string fitText_;
  glm::vec3 fitBox_{-1.0f};
  int fitSize_ = 0;
};

}  // namespace engine
