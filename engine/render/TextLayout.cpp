// Text layout in four steps:
//   code points and scripts   UTF-8 decoding, the script of each character
//   runs, words, lines        font choice along the fallback chain, word breaks, greedy wrapping
//   shaping                   HarfBuzz per run, in the run's direction and script, remembered
//   placing                   runs placed on their lines (right-to-left lines from the right)
#include "engine/render/TextLayout.h"

#include <hb.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <string_view>
#include <unordered_map>

#include "engine/render/FontLibrary.h"
#include "engine/render/GlyphAtlas.h"

namespace engine {

namespace {

// ---- code points and scripts ------------------------------------------------

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp = 0xFFFD;
    int extra = 0;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      extra = 3;
    } else {
      ++i;
      out.push_back(0xFFFD);
      continue;
    }
    bool bad = false;
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
        bad = true;
        break;
      }
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    if (bad) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += std::size_t(extra) + 1;
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(char(cp));
  } else if (cp < 0x800) {
    out.push_back(char(0xC0 | (cp >> 6)));
    out.push_back(char(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(char(0xE0 | (cp >> 12)));
    out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(char(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(char(0xF0 | (cp >> 18)));
    out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(char(0x80 | (cp & 0x3F)));
  }
}

enum class Script { Common, Latin, Greek, Cyrillic, Arabic, Hebrew, Thai, Han, Hiragana, Katakana, Hangul };

const char* ScriptTag(Script s) {
  switch (s) {
    case Script::Latin: return "Latn";
    case Script::Greek: return "Grek";
    case Script::Cyrillic: return "Cyrl";
    case Script::Arabic: return "Arab";
    case Script::Hebrew: return "Hebr";
    case Script::Thai: return "Thai";
    case Script::Han: return "Hani";
    case Script::Hiragana: return "Hira";
    case Script::Katakana: return "Kana";
    case Script::Hangul: return "Hang";
    case Script::Common: return "Zyyy";
  }
  return "Zyyy";
}

Script ScriptOf(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||
      (c >= 0x1E00 && c <= 0x1EFF))
    return Script::Latin;
  if (c >= 0x370 && c <= 0x3FF) return Script::Greek;
  if (c >= 0x1F00 && c <= 0x1FFF) return Script::Greek;
  if (c >= 0x400 && c <= 0x52F) return Script::Cyrillic;
  if ((c >= 0x590 && c <= 0x5FF) || (c >= 0xFB1D && c <= 0xFB4F)) return Script::Hebrew;
  if ((c >= 0x600 && c <= 0x6FF && !(c >= 0x660 && c <= 0x669)) || (c >= 0x750 && c <= 0x77F) ||
      (c >= 0x8A0 && c <= 0x8FF) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
    return Script::Arabic;
  if (c >= 0xE00 && c <= 0xE7F) return Script::Thai;
  if (c >= 0x3040 && c <= 0x309F) return Script::Hiragana;
  if (c >= 0x30A0 && c <= 0x30FF) return Script::Katakana;
  if ((c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F))
    return Script::Hangul;
  if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
      (c >= 0x20000 && c <= 0x2FFFF))
    return Script::Han;
  return Script::Common;
}

bool IsRightToLeft(Script s) { return s == Script::Arabic || s == Script::Hebrew; }

bool IsCjk(char32_t c) {
  Script s = ScriptOf(c);
  return s == Script::Han || s == Script::Hiragana || s == Script::Katakana || (c >= 0x3000 && c <= 0x303F) ||
         (c >= 0xFF00 && c <= 0xFFEF);
}

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0 || (c >= 0x2000 && c <= 0x200A); }

// Marks that belong to the character before them; never break or change font before one.
bool IsCombining(char32_t c) {
  return (c >= 0x300 && c <= 0x36F) || (c >= 0x591 && c <= 0x5C7) || (c >= 0x610 && c <= 0x61A) ||
         (c >= 0x64B && c <= 0x65F) || c == 0x670 || c == 0xE31 || (c >= 0xE34 && c <= 0xE3A) ||
         (c >= 0xE47 && c <= 0xE4E) || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F);
}

// ---- runs, words, lines -------------------------------------------------------

struct Segment {
  int face = -1;
  Script script = Script::Common;
  std::string utf8;
  int width = 0;
};

struct Word {
  std::vector<Segment> segments;
  int width = 0;          // with trailing spaces
  int trimmedWidth = 0;   // without them
};

struct Line {
  std::vector<Segment> runs;  // logical order, merged
  int width = 0;
  int ascent = 0;
  int descent = 0;
  bool rtl = false;
};

// A run shaped into glyphs: advances and offsets in 26.6 fixed point, in visual order.
// Its box is the text library's: from the leftmost ink (or the pen's start, when no ink lies
// left of it) to the rightmost ink or the pen's end, whichever lies further; `shift` moves the
// pen right by the ink that lies left of its start.
struct ShapedRun {
  std::vector<unsigned> glyphs;
  std::vector<hb_glyph_position_t> positions;
  int width = 0;  // whole pixels
  int shift = 0;
};

// Runs shaped so far by face, size, script and text. Words and numbers a game shows come back
// all the time. The run used longest ago makes way for a new one, one at a time, so that no
// frame pays for dropping many.
class ShapeMemory {
 public:
  const ShapedRun& Shape(int face, int pixelSize, Script script, const std::string& utf8) {
    key_.assign(reinterpret_cast<const char*>(&face), sizeof face);
    key_.append(reinterpret_cast<const char*>(&pixelSize), sizeof pixelSize);
    key_.push_back(char(script));
    key_ += utf8;
    if (auto found = index_.find(key_); found != index_.end()) {
      order_.splice(order_.begin(), order_, found->second);
      return found->second->second;
    }
    if (order_.size() >= kMaxRuns) {
      index_.erase(order_.back().first);
      order_.pop_back();
    }
    order_.emplace_front(key_, ShapeNow(face, pixelSize, script, utf8));
    index_.emplace(order_.front().first, order_.begin());
    return order_.front().second;
  }

 private:
  static constexpr std::size_t kMaxRuns = 2048;

  static ShapedRun ShapeNow(int face, int pixelSize, Script script, const std::string& utf8) {
    ShapedRun run;
    hb_font_t* font = FontLibrary::ShapingFont(face, pixelSize);
    if (!font || utf8.empty()) return run;
    static hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_reset(buffer);
    hb_buffer_add_utf8(buffer, utf8.data(), int(utf8.size()), 0, int(utf8.size()));
    hb_buffer_set_direction(buffer, IsRightToLeft(script) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, hb_script_from_string(ScriptTag(script == Script::Common ? Script::Latin : script), -1));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    hb_position_t pen = 0;
    int minX = 0, maxX = 0;
    for (unsigned i = 0; i < count; ++i) {
      run.glyphs.push_back(infos[i].codepoint);
      run.positions.push_back(positions[i]);
      const GlyphInk ink = GlyphAtlas::Ink({face, pixelSize, infos[i].codepoint});
      const int left = int((pen + positions[i].x_offset) >> 6) + ink.left;
      if (ink.width > 0) {
        minX = std::min(minX, left);
        maxX = std::max(maxX, left + ink.width);
      }
      pen += positions[i].x_advance;
    }
    maxX = std::max(maxX, int(pen >> 6));
    run.width = maxX - minX;
    run.shift = -minX;
    return run;
  }

  // Most recently used first; the index's keys view the list's own strings.
  std::list<std::pair<std::string, ShapedRun>> order_;
  std::unordered_map<std::string_view, std::list<std::pair<std::string, ShapedRun>>::iterator> index_;
  std::string key_;
};

ShapeMemory& Shapes() {
  static ShapeMemory memory;
  return memory;
}

struct Shaper {
  const TextStyle& style;
  const std::vector<int>& chain;

  FontLibrary::LineMetrics Metrics(int face) const { return FontLibrary::Metrics(face, style.pixelSize); }

  int Width(int face, Script script, const std::string& utf8) const {
    if (face < 0 || utf8.empty()) return 0;
    return Shapes().Shape(face, style.pixelSize, script, utf8).width;
  }

  int FaceFor(char32_t c, int current) const {
    if (current >= 0 && (IsCombining(c) || IsSpace(c))) return current;
    if (current >= 0 && ScriptOf(c) == Script::Common && FontLibrary::Provides(current, c)) return current;
    for (int face : chain) {
      if (FontLibrary::Provides(face, c)) return face;
    }
    return current >= 0 ? current : (chain.empty() ? -1 : chain.front());
  }
};

// A paragraph's code points as words, each word as segments of one face and script.
std::vector<Word> SplitWords(const std::u32string& text, const Shaper& shaper) {
  // First pass: script per character, neutral ones taking the script around them.
  std::vector<Script> scripts(text.size());
  Script last = Script::Common;
  for (std::size_t i = 0; i < text.size(); ++i) {
    Script s = ScriptOf(text[i]);
    // Numbers read left to right even inside right-to-left text.
    if (text[i] >= '0' && text[i] <= '9') {
      bool rtl = IsRightToLeft(last);
      scripts[i] = rtl ? Script::Latin : last;
      continue;
    }
    if (s != Script::Common) last = s;
    scripts[i] = s == Script::Common ? last : s;
  }
  // Leading neutrals take the first strong script.
  Script first = Script::Common;
  for (Script s : scripts) {
    if (s != Script::Common) {
      first = s;
      break;
    }
  }
  for (auto& s : scripts) {
    if (s != Script::Common) break;
    s = first;
  }

  std::vector<Word> words;
  Word word;
  Segment segment;
  int face = -1;
  auto closeSegment = [&] {
    if (!segment.utf8.empty()) word.segments.push_back(std::move(segment));
    segment = Segment{};
  };
  auto closeWord = [&] {
    closeSegment();
    if (!word.segments.empty()) words.push_back(std::move(word));
    word = Word{};
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    // A break opportunity before this character: after spaces, and around CJK.
    bool breakBefore = false;
    if (i > 0 && !IsCombining(c)) {
      char32_t p = text[i - 1];
      if (IsSpace(p) && !IsSpace(c)) breakBefore = true;
      if ((IsCjk(c) || IsCjk(p)) && !IsSpace(c)) breakBefore = true;
    }
    if (breakBefore) closeWord();
    int f = shaper.FaceFor(c, face);
    if (f != segment.face || scripts[i] != segment.script) {
      if (!IsCombining(c) || segment.utf8.empty()) {
        closeSegment();
        segment.face = f;
        segment.script = scripts[i];
      }
    }
    face = segment.face;
    AppendUtf8(segment.utf8, c);
  }
  closeWord();
  for (Word& w : words) {
    for (Segment& s : w.segments) {
      s.width = shaper.Width(s.face, s.script, s.utf8);
      w.width += s.width;
    }
    // Trailing spaces do not count against the wrap width.
    w.trimmedWidth = w.width;
    Segment& tail = w.segments.back();
    std::string trimmed = tail.utf8;
    while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
    if (trimmed.size() != tail.utf8.size()) {
      w.trimmedWidth = w.width - tail.width + shaper.Width(tail.face, tail.script, trimmed);
    }
  }
  return words;
}

// An overlong word in pieces that each fit (between characters, never before a mark).
std::vector<Word> BreakWord(const Word& word, int maxWidth, const Shaper& shaper) {
  std::vector<Word> pieces;
  Word piece;
  for (const Segment& s : word.segments) {
    std::u32string cps = DecodeUtf8(s.utf8);
    Segment current{s.face, s.script, "", 0};
    for (std::size_t i = 0; i < cps.size(); ++i) {
      std::string candidate = current.utf8;
      AppendUtf8(candidate, cps[i]);
      // Keep the marks that follow with this character.
      std::size_t j = i + 1;
      while (j < cps.size() && IsCombining(cps[j])) AppendUtf8(candidate, cps[j++]);
      int w = shaper.Width(s.face, s.script, candidate);
      if (piece.width + w > maxWidth && (!current.utf8.empty() || !piece.segments.empty())) {
        if (!current.utf8.empty()) {
          current.width = shaper.Width(s.face, s.script, current.utf8);
          piece.segments.push_back(current);
          piece.width += current.width;
        }
        piece.trimmedWidth = piece.width;
        pieces.push_back(std::move(piece));
        piece = Word{};
        current = Segment{s.face, s.script, "", 0};
        candidate.clear();
        for (std::size_t k = i; k < j; ++k) AppendUtf8(candidate, cps[k]);
      }
      current.utf8 = candidate;
      i = j - 1;
    }
    if (!current.utf8.empty()) {
      current.width = shaper.Width(s.face, s.script, current.utf8);
      piece.segments.push_back(current);
      piece.width += current.width;
    }
  }
  if (!piece.segments.empty()) {
    piece.trimmedWidth = piece.width;
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

void FinishLine(Line& line, const Shaper& shaper, std::vector<Line>& lines) {
  // Merge neighbouring segments of one face and script so they shape together.
  std::vector<Segment> merged;
  for (Segment& s : line.runs) {
    if (!merged.empty() && merged.back().face == s.face && merged.back().script == s.script) {
      merged.back().utf8 += s.utf8;
    } else {
      merged.push_back(std::move(s));
    }
  }
  // Trailing spaces of a line take no room.
  if (!merged.empty()) {
    while (!merged.back().utf8.empty() && merged.back().utf8.back() == ' ') merged.back().utf8.pop_back();
    if (merged.back().utf8.empty()) merged.pop_back();
  }
  line.runs = std::move(merged);
  line.width = 0;
  for (Segment& s : line.runs) {
    s.width = shaper.Width(s.face, s.script, s.utf8);
    line.width += s.width;
    const FontLibrary::LineMetrics metrics = shaper.Metrics(s.face);
    line.ascent = std::max(line.ascent, metrics.ascent);
    line.descent = std::max(line.descent, metrics.descent);
  }
  lines.push_back(std::move(line));
  line = Line{};
}

std::vector<Line> LayOut(std::string_view utf8, const TextStyle& style) {
  const std::vector<int>& chain = FontLibrary::Chain(style.font, style.bold);
  Shaper shaper{style, chain};
  std::vector<Line> lines;
  std::u32string all = DecodeUtf8(utf8);
  std::size_t start = 0;
  while (start <= all.size()) {
    std::size_t end = all.find(U'\n', start);
    if (end == std::u32string::npos) end = all.size();
    std::u32string paragraph = all.substr(start, end - start);
    if (!paragraph.empty() && paragraph.back() == U'\r') paragraph.pop_back();
    bool rtl = false;
    for (char32_t c : paragraph) {
      Script s = ScriptOf(c);
      if (s != Script::Common) {
        rtl = IsRightToLeft(s);
        break;
      }
    }
    std::vector<Word> words = SplitWords(paragraph, shaper);
    Line line;
    line.rtl = rtl;
    int width = 0;
    auto place = [&](Word& w) {
      if (style.wrapWidth > 0 && !line.runs.empty() && width + w.trimmedWidth > style.wrapWidth) {
        FinishLine(line, shaper, lines);
        line.rtl = rtl;
        width = 0;
      }
      for (Segment& s : w.segments) line.runs.push_back(std::move(s));
      width += w.width;
    };
    for (Word& w : words) {
      if (style.breakWords && style.wrapWidth > 0 && w.trimmedWidth > style.wrapWidth) {
        for (Word& piece : BreakWord(w, style.wrapWidth, shaper)) place(piece);
      } else {
        place(w);
      }
    }
    FinishLine(line, shaper, lines);
    if (end == all.size()) break;
    start = end + 1;
  }
  // Empty lines still take the primary font's height.
  if (!chain.empty()) {
    const FontLibrary::LineMetrics primary = shaper.Metrics(chain.front());
    for (Line& l : lines) {
      if (l.ascent == 0 && l.descent == 0) {
        l.ascent = primary.ascent;
        l.descent = primary.descent;
      }
    }
  }
  return lines;
}

int LineAdvance(const Line& line, const TextStyle& style) {
  return int(std::lround(float(line.ascent + line.descent) * style.lineSpacing));
}

}  // namespace

glm::ivec2 TextLayout::Measure(std::string_view utf8, const TextStyle& style) {
  if (utf8.empty()) return {0, 0};
  std::vector<Line> lines = LayOut(utf8, style);
  int width = 0, height = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    width = std::max(width, lines[i].width);
    height += i + 1 < lines.size() ? LineAdvance(lines[i], style) : lines[i].ascent + lines[i].descent;
  }
  return {width, height};
}

LaidText TextLayout::Lay(std::string_view utf8, const TextStyle& style) {
  LaidText laid;
  if (utf8.empty()) return laid;
  std::vector<Line> lines = LayOut(utf8, style);
  int width = 0, height = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    width = std::max(width, lines[i].width);
    height += i + 1 < lines.size() ? LineAdvance(lines[i], style) : lines[i].ascent + lines[i].descent;
  }
  laid.lineCount = int(lines.size());
  if (width <= 0 || height <= 0) return laid;
  // A wrapped block is as wide as its wrap width, so alignment has room to act.
  if (style.wrapWidth > 0 && style.align != TextAlignH::Left) width = std::max(width, style.wrapWidth);
  laid.size = {width, height};
  int top = 0;
  for (const Line& line : lines) {
    int x = 0;
    if (style.align == TextAlignH::Center) x = (width - line.width) / 2;
    if (style.align == TextAlignH::Right) x = width - line.width;
    // Right-to-left paragraphs place their runs from the right; each run's glyphs come
    // from the shaper in the order they are seen.
    std::vector<const Segment*> visual;
    for (const Segment& s : line.runs) visual.push_back(&s);
    if (line.rtl) std::reverse(visual.begin(), visual.end());
    const int baseline = top + line.ascent;
    for (const Segment* s : visual) {
      if (s->face < 0 || s->utf8.empty()) continue;
      const ShapedRun& run = Shapes().Shape(s->face, style.pixelSize, s->script, s->utf8);
      hb_position_t pen = 0;
      for (std::size_t g = 0; g < run.glyphs.size(); ++g) {
        const hb_glyph_position_t& p = run.positions[g];
        laid.glyphs.push_back(PlacedGlyph{s->face, style.pixelSize, run.glyphs[g],
                                          {x + run.shift + int((pen + p.x_offset) >> 6), baseline - int(p.y_offset >> 6)}});
        pen += p.x_advance;
      }
      x += s->width;
    }
    top += LineAdvance(line, style);
  }
  return laid;
}

TextBitmap TextLayout::Rasterize(std::string_view utf8, const TextStyle& style) {
  TextBitmap bitmap;
  LaidText laid = Lay(utf8, style);
  bitmap.lineCount = laid.lineCount;
  if (laid.size.x <= 0 || laid.size.y <= 0) return bitmap;
  bitmap.width = laid.size.x;
  bitmap.height = laid.size.y;
  bitmap.rgba.assign(std::size_t(bitmap.width) * bitmap.height * 4, 0);
  for (std::size_t i = 0; i < bitmap.rgba.size(); i += 4) bitmap.rgba[i] = bitmap.rgba[i + 1] = bitmap.rgba[i + 2] = 255;
  for (const PlacedGlyph& placed : laid.glyphs) {
    GlyphBitmap glyph = GlyphAtlas::Rasterize({placed.face, placed.pixelSize, placed.glyph});
    const glm::ivec2 at = placed.pen + glyph.offset;
    for (int row = 0; row < glyph.height; ++row) {
      const int ty = at.y + row;
      if (ty < 0 || ty >= bitmap.height) continue;
      for (int col = 0; col < glyph.width; ++col) {
        const int tx = at.x + col;
        if (tx < 0 || tx >= bitmap.width) continue;
        std::uint8_t& a = bitmap.rgba[(std::size_t(ty) * bitmap.width + tx) * 4 + 3];
        a = std::max(a, glyph.rgba[(std::size_t(row) * glyph.width + col) * 4 + 3]);
      }
    }
  }
  return bitmap;
}

}  // namespace engine
