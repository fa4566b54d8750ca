// Texts of every script the game ships render through the font fallback chain,
// with the widths and directions their strings call for.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/Texture.h"
#include "engine/render/TextLayout.h"

namespace engine {
namespace {

int Ink(const TextBitmap& b) {
  int n = 0;
  for (std::size_t i = 3; i < b.rgba.size(); i += 4) n += b.rgba[i] > 128;
  return n;
}

// Where the ink lies across the bitmap: 0 the left edge, 1 the right.
double InkCentre(const TextBitmap& b) {
  double ink = 0, moment = 0;
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x) {
      double a = b.rgba[(std::size_t(y) * b.width + x) * 4 + 3];
      ink += a;
      moment += a * x;
    }
  return ink > 0 ? moment / ink / b.width : 0.5;
}

struct ScriptCase {
  const char* name;
  const char* one;    // a short word
  const char* three;  // the same word three times with spaces
};

class RenderTextScriptTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(RenderTextScriptTest, RendersInkAndGrowsWithTheText) {
  const ScriptCase& c = GetParam();
  TextStyle style{.pixelSize = 32};
  TextBitmap one = TextLayout::Rasterize(c.one, style);
  TextBitmap three = TextLayout::Rasterize(c.three, style);
  ASSERT_GT(one.width, 0);
  EXPECT_GT(Ink(one), 20) << "no glyphs drawn (missing font?)";
  EXPECT_GT(three.width, one.width * 2.5);
  EXPECT_LT(three.width, one.width * 3.5 + 40);
  EXPECT_GT(Ink(three), Ink(one) * 2);
  EXPECT_EQ(one.lineCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Scripts, RenderTextScriptTest,
                         ::testing::Values(ScriptCase{"Latin", "Klondike", "Klondike Klondike Klondike"},
                                           ScriptCase{"Cyrillic", "Пасьянс", "Пасьянс Пасьянс Пасьянс"},
                                           ScriptCase{"Greek", "Πασιέντσα", "Πασιέντσα Πασιέντσα Πασιέντσα"},
                                           ScriptCase{"Arabic", "السوليتير", "السوليتير السوليتير السوليتير"},
                                           ScriptCase{"Hebrew", "סוליטר", "סוליטר סוליטר סוליטר"},
                                           ScriptCase{"Thai", "โซลิแทร์", "โซลิแทร์ โซลิแทร์ โซลิแทร์"},
                                           ScriptCase{"Chinese", "纸牌接龙", "纸牌接龙 纸牌接龙 纸牌接龙"},
                                           ScriptCase{"Japanese", "ソリティア", "ソリティア ソリティア ソリティア"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RenderTextTest, RightToLeftTextPutsItsFirstWordOnTheRight) {
  TextStyle style{.pixelSize = 32};
  auto centre = [&](const char* text) { return InkCentre(TextLayout::Rasterize(text, style)); };
  // A long word and a short one: read right to left, the first of them is on the right.
  EXPECT_GT(centre("אאאאאאאא ב"), centre("ב אאאאאאאא") + 0.02);
  EXPECT_GT(centre("ببببببببب ا"), centre("ا ببببببببب") + 0.02);
  // Left to right the other way round.
  EXPECT_LT(centre("mmmmmmmm i"), centre("i mmmmmmmm") - 0.02);
  // A number at the end of a right-to-left sentence stands at its left end, read left to right.
  EXPECT_LT(centre("בבבבבבבב 1111111111"), centre("1111111111 בבבבבבבב") - 0.02);
}

TEST(RenderTextTest, CjkWidthsOrderByCharacterCount) {
  TextStyle style{.pixelSize = 32};
  int two = TextLayout::Measure("纸牌", style).x;
  int four = TextLayout::Measure("纸牌接龙", style).x;
  EXPECT_NEAR(four, two * 2, 4);
  // A full-width character is wider than a Latin letter of the same size.
  EXPECT_GT(TextLayout::Measure("纸", style).x, TextLayout::Measure("i", style).x * 2);
}

TEST(RenderTextTest, WrapsAtTheWidthAndBreaksOverlongWords) {
  TextStyle style{.pixelSize = 32, .wrapWidth = 200};
  TextBitmap latin = TextLayout::Rasterize("the quick brown fox jumps over the lazy dog", style);
  EXPECT_GE(latin.lineCount, 3);
  EXPECT_LE(latin.width, 200);
  // Thai writes no spaces between words; a long run still wraps.
  TextBitmap thai = TextLayout::Rasterize("เกมไพ่โซลิแทร์เกมไพ่โซลิแทร์เกมไพ่โซลิแทร์", style);
  EXPECT_GE(thai.lineCount, 2);
  EXPECT_LE(thai.width, 200);
  // CJK breaks between any two characters.
  TextBitmap cjk = TextLayout::Rasterize("纸牌接龙纸牌接龙纸牌接龙", style);
  EXPECT_GE(cjk.lineCount, 2);
  EXPECT_LE(cjk.width, 200);
  // Explicit line breaks always count.
  EXPECT_EQ(TextLayout::Rasterize("one\ntwo\n\nfour", TextStyle{}).lineCount, 4);
}

TEST(RenderTextTest, BrokenUtf8AndMissingGlyphsStillRender) {
  TextStyle style{.pixelSize = 32};
  TextBitmap broken = TextLayout::Rasterize("ab\xff\xfe\xc3 cd", style);
  EXPECT_GT(broken.width, TextLayout::Rasterize("ab cd", style).width);
  EXPECT_EQ(broken.lineCount, 1);
  // A character no font has (a private-use code point) takes the first font's box.
  EXPECT_GT(TextLayout::Rasterize("\xee\x80\x80", style).width, 0);
}

TEST(RenderTextTest, LargerSizesAreWiderAndBoldIsNoNarrower) {
  EXPECT_GT(TextLayout::Measure("Score 120", TextStyle{.pixelSize = 48}).x,
            TextLayout::Measure("Score 120", TextStyle{.pixelSize = 24}).x * 1.8);
  EXPECT_GE(TextLayout::Measure("Score 120", TextStyle{.pixelSize = 32, .bold = true}).x,
            TextLayout::Measure("Score 120", TextStyle{.pixelSize = 32}).x);
  EXPECT_EQ(TextLayout::Measure("", TextStyle{}), glm::ivec2(0, 0));
}

// The slots of every glyph of a laid-out text.
std::vector<GlyphSlot> SlotsOf(const std::string& text, const TextStyle& style) {
  std::vector<GlyphSlot> slots;
  for (const PlacedGlyph& g : TextLayout::Lay(text, style).glyphs) slots.push_back(GlyphAtlas::Find({g.face, g.pixelSize, g.glyph}));
  return slots;
}

TEST(RenderTextTest, AGlyphIsRasterisedOnceHoweverManyTextsShowIt) {
  GlyphAtlas::Clear();
  TextStyle style{.pixelSize = 30};
  const long before = GlyphAtlas::RasterCount();
  std::vector<GlyphSlot> first = SlotsOf("Time 00:42", style);
  const long afterFirst = GlyphAtlas::RasterCount();
  EXPECT_EQ(afterFirst - before, 9) << "T i m e, the blank, 0 (once), :, 4 and 2";
  SlotsOf("Time 00:42", style);
  EXPECT_EQ(GlyphAtlas::RasterCount(), afterFirst) << "nothing new to draw";
  // The timer's next second costs one new glyph.
  std::vector<GlyphSlot> next = SlotsOf("Time 00:43", style);
  EXPECT_EQ(GlyphAtlas::RasterCount(), afterFirst + 1);
  ASSERT_EQ(next.size(), first.size());
  EXPECT_EQ(next[0].rect, first[0].rect) << "the same T, from the same place";
  EXPECT_NE(next.back().rect, first.back().rect);
  // Glyphs share pages, so texts batch together; another size is another glyph.
  EXPECT_EQ(next.back().page, first[0].page);
  SlotsOf("Time", TextStyle{.pixelSize = 31});
  EXPECT_EQ(GlyphAtlas::RasterCount(), afterFirst + 1 + 4);
}

TEST(RenderTextTest, WhenEveryPageIsFullThePageUsedLongestAgoIsTakenBack) {
  GlyphAtlas::Clear();
  // Large glyphs fill the pages, a frame at a time.
  const int epochBefore = GlyphAtlas::Epoch();
  std::vector<GlyphSlot> lastFrame;
  for (int size = 120; size < 200; size += 4) {
    GlyphAtlas::BeginFrame();
    lastFrame = SlotsOf("WMQ@&%#", TextStyle{.pixelSize = size});
  }
  EXPECT_LE(GlyphAtlas::PageCount(), GlyphAtlas::MAX_PAGES);
  EXPECT_GT(GlyphAtlas::Epoch(), epochBefore) << "texts were told to look their glyphs up again";
  // Nothing found in the current frame was taken back: the last text's glyphs are still there.
  std::vector<GlyphSlot> again = SlotsOf("WMQ@&%#", TextStyle{.pixelSize = 196});
  ASSERT_EQ(again.size(), lastFrame.size());
  for (std::size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i].rect, lastFrame[i].rect);
  // A glyph whose page went is drawn anew, the same size as before.
  const long rasters = GlyphAtlas::RasterCount();
  GlyphAtlas::BeginFrame();
  std::vector<GlyphSlot> early = SlotsOf("W", TextStyle{.pixelSize = 120});
  EXPECT_EQ(GlyphAtlas::RasterCount(), rasters + 1);
  ASSERT_EQ(early.size(), 1u);
  EXPECT_GT(early[0].rect.z, 60);
}

}  // namespace
}  // namespace engine
