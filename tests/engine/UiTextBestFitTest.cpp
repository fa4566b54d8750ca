// Best fit: a text given a least and a largest size shrinks until it fits its rectangle,
// wrapping only between words and never cutting one (a single word stays on one line),
// in every script; checked on real frames.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

struct FitCase {
  const char* name;
  const char* text;
  bool wordsBySpaces;  // false for scripts that break between any two characters
};

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

class UiTextBestFitTest : public RenderFixture, public ::testing::WithParamInterface<FitCase> {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    GameObject& root = scene_->CreateObject("Canvas");
    canvas_ = &root.AddComponent<Canvas>(CanvasScaler{.mode = CanvasScaleMode::ConstantPixelSize});
  }
  Canvas* canvas_ = nullptr;
};

// The box: 150 x 80 pixels with its bottom left at (5, 40).
constexpr int kLeft = 5, kBottom = 40, kWidth = 150, kHeight = 80;

TEST_P(UiTextBestFitTest, ShrinksToItsBoxWithEveryWordWhole) {
  const FitCase& c = GetParam();
  GameObject& object = scene_->CreateObject("Label", &canvas_->GetTransform());
  Text& text = object.AddComponent<Text>(c.text);
  text.SetColor({1, 1, 1, 1});
  text.SetAlignment(TextAnchor::MiddleCenter);
  text.SetAutoSize(true, 6, 60);
  RectTransform& r = text.Rect();
  r.SetAnchors({0, 0}, {0, 0});
  r.SetPivot({0, 0});
  r.SetSizeDelta({float(kWidth), float(kHeight)});
  r.SetAnchoredPosition({float(kLeft), float(kBottom)});
  RenderFrame();

  const int size = text.ResolvedFontSize();
  EXPECT_LT(size, 60) << "at the largest size it would not fit";
  int inside = 0, outside = 0;
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < 160; ++x) {
      if (Pixel(x, y).r < 100) continue;
      const bool in = x >= kLeft && x < kLeft + kWidth && y >= kBottom && y < kBottom + kHeight;
      ++(in ? inside : outside);
    }
  EXPECT_GT(inside, 40) << "the text is drawn";
  EXPECT_EQ(outside, 0) << "the text stays in its box";

  // At that size every word fits a line whole, so none was cut; one size up does not fit.
  const TextStyle style{.pixelSize = size};
  if (c.wordsBySpaces) {
    std::istringstream words(c.text);
    int count = 0;
    for (std::string word; words >> word; ++count) {
      EXPECT_LE(TextLayout::Measure(word, style).x, kWidth) << word;
    }
    EXPECT_LE(text.LineCount(), count);
    if (count == 1) {
      EXPECT_EQ(text.LineCount(), 1) << "a single word stays on one line";
    }
  }
  const TextStyle larger{.pixelSize = size + 1, .wrapWidth = kWidth, .breakWords = c.wordsBySpaces ? false : true,
                         .align = TextAlignH::Center};
  const glm::ivec2 bigger = TextLayout::Measure(c.text, larger);
  EXPECT_TRUE(bigger.x > kWidth || bigger.y > kHeight) << "the largest size that fits was chosen";
}

INSTANTIATE_TEST_SUITE_P(
    Languages, UiTextBestFitTest,
    ::testing::Values(FitCase{"German", "Statistiken und Einstellungen", true},
                      FitCase{"GermanOneWord", "Donaudampfschifffahrtsgesellschaft", true},
                      FitCase{"Russian", "Продолжить сохранённую игру", true},
                      FitCase{"Arabic", "متابعة اللعبة المحفوظة", true},
                      FitCase{"Hebrew", "להמשיך את המשחק השמור", true},
                      FitCase{"ThaiOneRun", "เล่นเกมที่บันทึกไว้ต่อ", true},
                      FitCase{"Japanese", "保存したゲームを続けますか", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::testing
