#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::SetAutoSize(bool enabled, int minSize, int maxSize) {
  autoSize_ = enabled;
  minSize_ = std::max(1, minSize);
  maxSize_ = std::max(minSize_, maxSize);
  fitBox_ = glm::vec3(-1.0f);
}

float Text::PixelScale() const {
  // Screen pixels per local unit, from the world matrix's vertical axis.
  glm::mat4 m = GetTransform().LocalToWorldMatrix();
  float s = glm::length(glm::vec3(m[1]));
  return s > 1e-4f ? s : 1.0f;
}

TextStyle Text::StyleAt(int size, float scale) const {
  TextStyle style;
  style.font = font_;
  style.pixelSize = std::max(1, int(std::lround(float(size) * scale)));
  style.bold = bold_;
  style.lineSpacing = lineSpacing_;
  style.wrapWidth = wrap_ ? std::max(1, int(std::floor(Rect().Width() * scale))) : 0;
  // A text that fits itself to its box shrinks rather than cut a word.
  style.breakWords = !autoSize_;
  switch (alignment_) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft: style.align = TextAlignH::Left; break;
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter: style.align = TextAlignH::Center; break;
    default: style.align = TextAlignH::Right; break;
  }
  return style;
}

int Text::ResolvedFontSize() {
  if (!autoSize_ || text_.empty()) return fontSize_;
  const float scale = PixelScale();
  const glm::vec2 box = Rect().Size() * scale;
  const glm::vec3 key{box, scale};
  if (fitText_ == text_ && fitBox_ == key) return fitSize_;
  // The largest size whose layout fits, every word whole (a line holds at least one word, so
  // a single word stays on one line); sizes that do not fit only get larger from there.
  // When not even the least size fits, the text is drawn at the least size.
  int lo = minSize_, hi = maxSize_, best = minSize_;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    glm::ivec2 size = TextLayout::Measure(text_, StyleAt(mid, scale));
    if (WidthFits(size.x, mid, scale, box.x) && float(size.y) <= box.y + 0.5f) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  fitText_ = text_;
  fitBox_ = key;
  fitSize_ = best;
  return best;
}

// A wrapped line is filled word by word up to the wrap width and then shaped whole,
// which may come out a few pixels wider than its words measured apart. When every
// word fits a line of its own, that is no reason to shrink the text.
bool Text::WidthFits(int layoutWidth, int size, float scale, float boxWidth) const {
  if (float(layoutWidth) <= boxWidth + 0.5f) return true;
  if (!wrap_ || float(layoutWidth) > boxWidth * 1.03f + 2.0f) return false;
  TextStyle single = StyleAt(size, scale);
  single.wrapWidth = 0;
  const std::string_view text = text_;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find_first_of(" \n", start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start && float(TextLayout::Measure(text.substr(start, end - start), single).x) > boxWidth + 0.5f) {
      return false;
    }
    start = end + 1;
  }
  return true;
}

float Text::PreferredWidth() {
  const float scale = PixelScale();
  TextStyle style = StyleAt(ResolvedFontSize(), scale);
  style.wrapWidth = 0;
  return float(TextLayout::Measure(text_, style).x) / scale;
}

float Text::PreferredHeight() {
  const float scale = PixelScale();
  return float(TextLayout::Measure(text_, StyleAt(ResolvedFontSize(), scale)).y) / scale;
}

void Text::Prepare() {
  if (text_.empty()) {
    laid_ = LaidText{};
    laidOut_ = false;
    quads_.clear();
    return;
  }
  TextStyle style = StyleAt(ResolvedFontSize(), PixelScale());
  if (!laidOut_ || laidText_ != text_ || !(laidStyle_ == style)) {
    laid_ = TextLayout::Lay(text_, style);
    laidOut_ = true;
    laidText_ = text_;
    laidStyle_ = style;
    quadsEpoch_ = 0;
  }
  if (quadsEpoch_ != GlyphAtlas::Epoch()) FindGlyphs();
}

void Text::FindGlyphs() {
  quads_.clear();
  for (const PlacedGlyph& placed : laid_.glyphs) {
    const GlyphSlot slot = GlyphAtlas::Find({placed.face, placed.pixelSize, placed.glyph});
    if (!slot.page) continue;
    const float w = float(slot.page->Width());
    const float h = float(slot.page->Height());
    const glm::ivec4 r = slot.rect;
    // Texture rows start at the top: the quad's bottom edge samples the rectangle's last row.
    quads_.push_back(GlyphQuad{slot.page, {float(r.x) / w, float(r.y + r.w) / h, float(r.x + r.z) / w, float(r.y) / h},
                               placed.pen + slot.offset, {r.z, r.w}});
  }
  // Finding a glyph may have taken back a page: then look again, from a settled atlas.
  quadsEpoch_ = GlyphAtlas::Epoch();
}

void Text::Draw(SpriteBatch& batch, const CanvasVisit& visit) {
  if (text_.empty()) return;
  const glm::vec4 color = DrawColor(visit);
  if (color.a <= 0.0f) return;
  Prepare();
  if (quads_.empty()) return;
  const float scale = PixelScale();
  const glm::vec4 r = Rect().Rect();
  const glm::vec2 size = glm::vec2(laid_.size) / scale;
  glm::vec2 low{r.x, r.y};
  int column = int(alignment_) % 3;
  int row = int(alignment_) / 3;
  if (column == 1) low.x = r.x + (r.z - size.x) * 0.5f;
  if (column == 2) low.x = r.x + r.z - size.x;
  if (row == 0) low.y = r.y + r.w - size.y;
  if (row == 1) low.y = r.y + (r.w - size.y) * 0.5f;
  // Whole pixels keep the glyphs crisp on unrotated texts.
  const glm::mat4 m = GetTransform().LocalToWorldMatrix();
  glm::vec3 origin = glm::vec3(m * glm::vec4(low, 0.0f, 1.0f));
  glm::vec3 snapped = glm::round(origin);
  low += glm::vec2(snapped - origin) / scale;
  // Glyph positions are pixels from the block's top left, y down.
  const glm::vec2 top{low.x, low.y + size.y};
  for (const GlyphQuad& q : quads_) {
    const glm::vec2 a{top.x + float(q.low.x) / scale, top.y - float(q.low.y + q.size.y) / scale};
    const glm::vec2 b = a + glm::vec2(q.size) / scale;
    batch.AddLocalRect(m, a, b, q.uv, color, *q.page);
  }
}

}  // namespace engine
