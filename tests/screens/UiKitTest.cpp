// The interface kit's own rules: capitals by the language's case rules, the
// right-to-left mirror, and the touch area that makes a small button
// finger-sized without making its picture bigger.
#include <gtest/gtest.h>

#include "ScreensTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/ui/UiKit.h"
#include "screens/ui/UiRect.h"
#include "screens/ui/UiText.h"

namespace screens_test {
namespace {

using klondike::ui::UiRect;
using klondike::ui::UiText;

TEST(UiTextTest, CapitalsFollowTheLanguagesCaseRules) {
  using engine::SystemLanguage;
  struct Case {
    const char* text;
    SystemLanguage language;
    const char* upper;
  };
  for (const Case& c : {Case{"Loading…", SystemLanguage::English, "LOADING…"},
                        Case{"istanbul", SystemLanguage::Turkish, "İSTANBUL"},
                        Case{"istanbul", SystemLanguage::English, "ISTANBUL"},
                        Case{"Straße", SystemLanguage::German, "STRASSE"},
                        Case{"Φόρτωση", SystemLanguage::Greek, "ΦΟΡΤΩΣΗ"},
                        Case{"جار التحميل", SystemLanguage::Arabic, "جار التحميل"},
                        Case{"", SystemLanguage::English, ""}}) {
    EXPECT_EQ(UiText::UpperCase(c.text, c.language), c.upper) << c.text;
  }
  const std::string broken = "ab\xff\xfe";
  EXPECT_EQ(UiText::UpperCase(broken, SystemLanguage::English), broken) << "text that is not UTF-8 is left as it is";
  EXPECT_TRUE(UiText::IsRightToLeft(SystemLanguage::Arabic));
  EXPECT_TRUE(UiText::IsRightToLeft(SystemLanguage::Hebrew));
  EXPECT_FALSE(UiText::IsRightToLeft(SystemLanguage::Thai));
}

TEST(UiRectTest, TheMirrorSwapsTheSidesAndKeepsTheHeight) {
  const UiRect start = UiRect::At({0.2f, 0.7f}, {30.0f, -12.0f}, {100.0f, 50.0f}, {0.0f, 0.5f});
  const UiRect mirrored = start.Mirrored();
  EXPECT_EQ(mirrored.anchorMin, glm::vec2(0.8f, 0.7f));
  EXPECT_EQ(mirrored.anchorMax, glm::vec2(0.8f, 0.7f));
  EXPECT_EQ(mirrored.pivot, glm::vec2(1.0f, 0.5f));
  EXPECT_EQ(mirrored.position, glm::vec2(-30.0f, -12.0f));
  EXPECT_EQ(mirrored.size, start.size);
  const UiRect stretched = UiRect::Stretch(10.0f, 0.0f, 40.0f, 0.0f).Mirrored();
  EXPECT_EQ(stretched.position, UiRect::Stretch(40.0f, 0.0f, 10.0f, 0.0f).position);
}

class UiKitTouchTest : public InterfaceFixture {};

TEST_F(UiKitTouchTest, ASmallButtonIsTappableAroundItsPictureToNineMillimetres) {
  BuildInterface();
  ReachMainScreen();
  klondike::ui::UiKit& kit = Root().Kit();
  int clicks = 0;
  klondike::ui::UiButton button =
      kit.Button(Screen(klondike::ScreenID::MAIN).GetTransform(), "Small",
                 {.look = klondike::ui::UiButtonLook::Close, .action = [&] { ++clicks; }},
                 UiRect::At({0.5f, 0.5f}, {0.0f, 600.0f}, {104.0f, 112.0f}));
  Frame();
  const float nineMillimetres = 9.0f / 25.4f * 420.0f;  // pixels; the canvas is 1:1 on 1080 x 2220
  const glm::vec2 centre = CentreOf(button.button.Owner());
  TapAt(centre + glm::vec2(nineMillimetres * 0.5f - 3.0f, 0.0f));
  EXPECT_EQ(clicks, 1) << "a touch just inside 9 mm reaches it although its picture is 104 units wide";
  TapAt(centre + glm::vec2(0.0f, -(nineMillimetres * 0.5f - 3.0f)));
  EXPECT_EQ(clicks, 2);
  TapAt(centre + glm::vec2(nineMillimetres * 0.5f + 6.0f, 0.0f));
  EXPECT_EQ(clicks, 2) << "and no farther";
  EXPECT_EQ(button.background.Owner().GetComponent<engine::RectTransform>()->Size(), glm::vec2(104.0f, 112.0f));
}

}  // namespace
}  // namespace screens_test
