// The interface's layout on the shapes it ships for (portrait phones from
// 9:16 to 9:21 at a dense 480 dpi, a 3:4 tablet at 320 dpi), left to right
// and right to left: every control a finger can reach is at least 9 mm each
// way, inside the screen and clear of the others, every panel and text on
// the screen. Then every shipped language's texts, which must fit their
// boxes, on the splash, the main screen and in every popup.
#include <gtest/gtest.h>

#include <functional>

#include "ScreensTestSupport.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/popups/PopupLayoutBuilder.h"

namespace screens_test {
namespace {

using klondike::PopupHandler;
using klondike::PopupLayoutBuilder;
using klondike::ScreenID;

// Measures the laid-out interface in screen pixels and checks that controls are large enough,
// apart and on the screen, and that texts fit. Rectangles become Boxes, and a control's box also
// takes in its touch area. LayoutFixture sets a screen shape and language, which has to happen
// before the interface is built, and offers the checks and a walk through the popups. One suite
// runs the checks over several shapes in English and Arabic; the other measures the shipped texts
// of each language found, on a tall narrow screen.
struct Box {
  glm::vec2 low, high;
  // The comparisons are strict, so boxes that merely touch are apart: 0 to 100 and 100 to 200 do
  // not overlap, as 100 < 100 is false.
  bool Overlaps(const Box& other) const {
    return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
  }
  // The slack absorbs rounding in the layout: a left edge at -0.4 still counts as inside a screen
  // starting at 0, one at -0.6 does not.
  bool Inside(const Box& outer, float slack = 0.5f) const {
    return low.x >= outer.low.x - slack && low.y >= outer.low.y - slack && high.x <= outer.high.x + slack &&
           high.y <= outer.high.y + slack;
  }
  glm::vec2 Size() const { return high - low; }
};

// Corners 0 and 2 lie diagonally opposite, and taking the minimum and maximum gives a proper box
// whichever of them is lower. The layout must be up to date, so the checks update the canvas
// first.
Box ScreenBox(engine::GameObject& object) {
  glm::vec3 c[4];
  object.GetComponent<engine::RectTransform>()->GetWorldCorners(c);
  return {glm::min(glm::vec2(c[0]), glm::vec2(c[2])), glm::max(glm::vec2(c[0]), glm::vec2(c[2]))};
}

// The part of the screen where a touch reaches the control: its own
// rectangle and its invisible touch area.
Box HitBox(engine::Selectable& control) {
  Box box = ScreenBox(control.Owner());
  for (engine::Transform* child : control.GetTransform().Children()) {
    // Only direct children with this exact name widen the box; a touch area nested deeper or named
    // otherwise is not counted.
    if (child->Owner().Name() != "TouchArea") continue;
    const Box area = ScreenBox(child->Owner());
    // The box grows to enclose both: a control 100 wide and 60 high with a centred touch area of
    // 180 by 180 counts as 180 by 180.
    box = {glm::min(box.low, area.low), glm::max(box.high, area.high)};
  }
  return box;
}

// Names an object in failure messages. The climb stops below the topmost ancestor, so an object B
// in A under the root reads "A/B".
std::string PathOf(engine::GameObject& object) {
  std::string path = object.Name();
  for (engine::Transform* t = object.GetTransform().Parent(); t && t->Parent(); t = t->Parent()) {
    path = t->Owner().Name() + "/" + path;
  }
  return path;
}

struct Shape {
  int width, height;
  float dpi;
};

class LayoutFixture : public InterfaceFixture {
 protected:
  // Must run before BuildInterface, so that the interface is laid out for this screen and takes up
  // this language.
  void Use(const Shape& shape, engine::SystemLanguage language) {
    engine::Screen::SetSize(shape.width, shape.height);
    engine::Screen::SetDpi(shape.dpi);
    language_ = language;
    engine::DeviceInfo::OverrideLanguage(language);
  }

  // Every reachable control under `layer`: big enough, on the screen, apart.
  void ExpectControlsWell(engine::GameObject& layer, const std::string& what) {
    Root().Canvas().UpdateLayout();
    const Box screen{{0.0f, 0.0f}, {float(engine::Screen::Width()), float(engine::Screen::Height())}};
    // Nine millimetres in pixels, less half a pixel for rounding: 9 / 25.4 * 480 is about 170.1,
    // so 169.6 at 480 dpi, and about 112.9 at 320 dpi.
    const float minimum = 9.0f / 25.4f * engine::Screen::Dpi() - 0.5f;
    // Holds the controls already visited, so each new one is compared with those before it and
    // each pair is tested once.
    std::vector<std::pair<std::string, Box>> seen;
    for (engine::Selectable* control : layer.GetComponentsInChildren<engine::Selectable>()) {
      const std::string name = PathOf(control->Owner());
      const Box box = HitBox(*control);
      EXPECT_GE(box.Size().x, minimum) << what << ": " << name << " is too narrow for a finger";
      EXPECT_GE(box.Size().y, minimum) << what << ": " << name << " is too low for a finger";
      // Here the control's own rectangle is tested, not the hit box: an invisible touch area may
      // reach past the edge.
      EXPECT_TRUE(ScreenBox(control->Owner()).Inside(screen)) << what << ": " << name << " is cut by the screen's edge";
      for (const auto& [otherName, other] : seen) {
        EXPECT_FALSE(box.Overlaps(other)) << what << ": " << name << " overlaps " << otherName;
      }
      seen.emplace_back(name, box);
    }
    // Without this a layer with no controls would pass, since the loop would have nothing to
    // check.
    EXPECT_FALSE(seen.empty()) << what << " has no controls";
  }

  // Looks at the place of the text boxes only. Whether the words fit inside them is left to
  // ExpectTextsFit, which is used with the shipped texts.
  void ExpectTextsOnTheScreen(engine::GameObject& layer, const std::string& what) {
    Root().Canvas().UpdateLayout();
    const Box screen{{0.0f, 0.0f}, {float(engine::Screen::Width()), float(engine::Screen::Height())}};
    for (engine::Text* text : layer.GetComponentsInChildren<engine::Text>()) {
      EXPECT_TRUE(ScreenBox(text->Owner()).Inside(screen)) << what << ": " << PathOf(text->Owner()) << " is off the screen";
    }
  }

  // Every text under `layer` fits its box at the size it resolved to, and the box is on the screen.
  void ExpectTextsFit(engine::GameObject& layer, const std::string& what) {
    Root().Canvas().UpdateLayout();
    const Box screen{{0.0f, 0.0f}, {float(engine::Screen::Width()), float(engine::Screen::Height())}};
    for (engine::Text* text : layer.GetComponentsInChildren<engine::Text>()) {
      // An empty or disabled text shows nothing, so its box cannot cut anything off.
      if (text->GetText().empty() || !text->Enabled()) continue;
      const std::string name = PathOf(text->Owner()) + " \"" + text->GetText() + "\"";
      const glm::vec2 size = text->Owner().GetComponent<engine::RectTransform>()->Size();
      // One pixel of tolerance: a text that needs 41 in a box 40 high passes, one that needs 41.5
      // fails.
      EXPECT_LE(text->PreferredHeight(), size.y + 1.0f) << what << ": " << name << " is cut at the bottom";
      // A wrapping text breaks at the box's width and can only grow too tall, so the width is
      // checked only for texts that stay on their lines.
      if (!text->Wrap()) {
        EXPECT_LE(text->PreferredWidth(), size.x + 1.0f) << what << ": " << name << " is cut at the side";
      }
      EXPECT_TRUE(ScreenBox(text->Owner()).Inside(screen)) << what << ": " << name << " is off the screen";
    }
  }

  // Shows the popups one after another and hands each one's name and layout to the check. Several
  // share a layout and differ in their texts, so each is shown in its own right.
  void ShowEachPopup(const std::function<void(const std::string&, engine::GameObject&)>& check) {
    struct Kind {
      const char* name;
      const char* layout;
      std::function<void(PopupHandler&)> show;
    };
    // The callbacks are left empty because no button is pressed here; the popups are only looked
    // at.
    const std::vector<Kind> kinds{
        {"quit", PopupLayoutBuilder::YES_NO_LAYOUT, [](PopupHandler& p) { p.ShowQuitApplicationPopup(); }},
        {"abandon", PopupLayoutBuilder::YES_NO_LAYOUT, [](PopupHandler& p) { p.ShowAbandonGamePopup({}, ScreenID::GAME); }},
        {"restart", PopupLayoutBuilder::YES_NO_LAYOUT, [](PopupHandler& p) { p.ShowRestartGamePopup({}); }},
        {"new game", PopupLayoutBuilder::YES_NO_LAYOUT, [](PopupHandler& p) { p.ShowStartNewGamePopup({}); }},
        {"reset statistics", PopupLayoutBuilder::YES_NO_LAYOUT, [](PopupHandler& p) { p.ShowResetStatsPopup({}); }},
        {"saved game", PopupLayoutBuilder::YES_NO_LAYOUT, [](PopupHandler& p) { p.ShowStartSavedGamePopup({}, {}); }},
        {"auto-complete", PopupLayoutBuilder::YES_NO_LAYOUT, [](PopupHandler& p) { p.ShowAutoCompletePopup({}, {}); }},
        {"no tips", PopupLayoutBuilder::OK_LAYOUT, [](PopupHandler& p) { p.ShowNoMoreTipsPopup(); }},
        {"no undo", PopupLayoutBuilder::OK_LAYOUT, [](PopupHandler& p) { p.ShowNoMoreMovementsToUndoPopup(); }},
        {"no wand move", PopupLayoutBuilder::OK_LAYOUT,
         [](PopupHandler& p) { p.ShowNoMoreValidMovementsLeftMagicWandPopup(); }},
        {"debug", PopupLayoutBuilder::DEBUG_LAYOUT, [](PopupHandler& p) { p.ShowDebugModePopup({}); }},
        {"loading", PopupLayoutBuilder::LOADING_LAYOUT, [](PopupHandler& p) { p.SetLoadingVisibility(true); }},
    };
    for (const Kind& kind : kinds) {
      kind.show(Popups());
      RunFor(0.5f);  // shown and settled
      check(kind.name, Layout(kind.layout));
      // Hidden and given a frame before the next one is shown, so that no popup is measured with
      // its forerunner still up.
      Popups().HidePopup();
      Frame();
    }
  }
};

struct LayoutCase {
  Shape shape;
  engine::SystemLanguage language;
};

// GoogleTest uses this to describe a failing case, for example as "1080x1920" followed by the
// language's name.
void PrintTo(const LayoutCase& c, std::ostream* out) {
  *out << c.shape.width << "x" << c.shape.height << " " << engine::SystemLanguageName(c.language);
}

class InterfaceLayout : public LayoutFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(InterfaceLayout, ControlsAreFingerSizedApartAndOnTheScreen) {
  Use(GetParam().shape, GetParam().language);
  BuildInterface();
  // Long enough for the splash to be laid out, and short enough that it is still the screen to
  // look at.
  RunFor(0.8f);
  ExpectTextsOnTheScreen(Screen(ScreenID::SPLASH), "the splash");
  ReachMainScreen();
  ExpectControlsWell(Screen(ScreenID::MAIN), "the main screen");
  ExpectTextsOnTheScreen(Screen(ScreenID::MAIN), "the main screen");
  ShowEachPopup([this](const std::string& name, engine::GameObject& layout) {
    const std::string what = "the " + name + " popup";
    // The loading popup is spared the control check, which demands at least one control. Its frame
    // is also found under another name, "Box" instead of "Panel".
    if (name != "loading") ExpectControlsWell(layout, what);
    ExpectTextsOnTheScreen(layout, what);
    EXPECT_TRUE(ScreenBox(Get(name == "loading" ? "Box" : "Panel", &layout))
                    .Inside({{0, 0}, {float(engine::Screen::Width()), float(engine::Screen::Height())}}))
        << what << " reaches past the screen";
  });
}

// Five shapes in two languages give ten cases. 1080x1920 is 9:16, 1080x2520 is 9:21 and 1536x2048
// is the 3:4 tablet; Arabic stands for the right-to-left layout.
std::vector<LayoutCase> LayoutCases() {
  const Shape shapes[] = {{1080, 1920, 480.0f}, {1080, 2220, 480.0f}, {1080, 2400, 480.0f},
                          {1080, 2520, 480.0f}, {1536, 2048, 320.0f}};
  std::vector<LayoutCase> cases;
  for (const Shape& shape : shapes) {
    for (auto language : {engine::SystemLanguage::English, engine::SystemLanguage::Arabic}) {
      cases.push_back({shape, language});
    }
  }
  return cases;
}

// Width, height and language together keep the names unique, as GoogleTest requires; dropping one
// of them would make two cases share a name.
INSTANTIATE_TEST_SUITE_P(Shapes, InterfaceLayout, ::testing::ValuesIn(LayoutCases()), [](const auto& info) {
  return std::to_string(info.param.shape.width) + "x" + std::to_string(info.param.shape.height) +
         std::string(engine::SystemLanguageName(info.param.language));
});

// The texts the game ships, language by language, in the narrowest screen.
class ShippedTexts : public LayoutFixture {};

TEST_F(ShippedTexts, EveryShippedLanguageFitsTheSplashTheMainScreenAndEveryPopup) {
  // The game's own texts, not the test's key names.
  if (previousAssets_) {
    // Puts back the asset path that was set before the fixture put its own there. If there was
    // none, the variable is removed, so that the game falls back to its default.
    setenv("KLONDIKE_ASSETS", previousAssets_->c_str(), 1);
  } else {
    unsetenv("KLONDIKE_ASSETS");
  }
  std::vector<engine::SystemLanguage> shipped;
  // Unknown closes the range of languages, and a language counts as shipped when a text resource
  // bears its name.
  for (int i = 0; i < static_cast<int>(engine::SystemLanguage::Unknown); ++i) {
    const auto language = static_cast<engine::SystemLanguage>(i);
    if (engine::Resources::Exists("Strings/" + std::string(engine::SystemLanguageName(language)))) {
      shipped.push_back(language);
    }
  }
  // With nothing to measure the test is reported as skipped, not as passed.
  if (shipped.empty()) GTEST_SKIP() << "this build ships no texts yet";
  for (engine::SystemLanguage language : shipped) {
    // The checks' messages do not say which language was in use, so the trace adds it to each
    // failure.
    SCOPED_TRACE(std::string(engine::SystemLanguageName(language)));
    // The old scene is ended and a new one begun for each language, as the interface has to be
    // built again after Use has changed the language.
    EndScene();
    NewScene();
    Use({1080, 2520, 480.0f}, language);
    BuildInterface();
    RunFor(0.8f);
    ExpectTextsFit(Screen(ScreenID::SPLASH), "the splash");
    ReachMainScreen();
    ExpectTextsFit(Screen(ScreenID::MAIN), "the main screen");
    // The popups are measured in the same scene, after the main screen has been reached.
    ShowEachPopup([this](const std::string& name, engine::GameObject& layout) { ExpectTextsFit(layout, "the " + name + " popup"); });
  }
}

}  // namespace
}  // namespace screens_test
