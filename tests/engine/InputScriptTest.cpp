// Input scripts: the table of lines the parser takes and refuses (naming the
// line), and a headless game loop in which a script taps a real button, drags
// across an element, presses back, takes a screenshot and quits.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/GameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "support/TempFolder.h"

namespace engine::testing {
namespace {

TEST(InputScriptParseTest, GoodLinesBecomeTimedSteps) {
  const auto parsed = InputScript::Parse(
      "# opens the menu and leaves\n"
      "\n"
      "at 0.5 tap 270 1000   # the play button\n"
      "at 1 drag 10 20 300.5 400 0.25\r\n"
      "  at 2 back\n"
      "at 2 screenshot shots/menu.png\n"
      "at 3 type  hello,   wörld  \n"
      "at 3.75 quit\n");
  ASSERT_TRUE(parsed.script) << parsed.error;
  const auto& steps = parsed.script->steps;
  ASSERT_EQ(steps.size(), 6u);
  EXPECT_EQ(steps[0].kind, InputStepKind::Tap);
  EXPECT_DOUBLE_EQ(steps[0].at, 0.5);
  EXPECT_EQ(steps[0].from, glm::vec2(270, 1000));
  EXPECT_EQ(steps[0].line, 3);
  EXPECT_EQ(steps[1].kind, InputStepKind::Drag);
  EXPECT_EQ(steps[1].from, glm::vec2(10, 20));
  EXPECT_EQ(steps[1].to, glm::vec2(300.5f, 400));
  EXPECT_DOUBLE_EQ(steps[1].duration, 0.25);
  EXPECT_EQ(steps[2].kind, InputStepKind::Back);
  EXPECT_EQ(steps[3].kind, InputStepKind::Screenshot);
  EXPECT_EQ(steps[3].file, "shots/menu.png");
  EXPECT_EQ(steps[4].kind, InputStepKind::Type);
  // Blanks around the text are dropped and a run of blanks inside it shrinks to one, so the three
  // spaces after the comma come back as one.
  EXPECT_EQ(steps[4].text, "hello, wörld");
  EXPECT_EQ(steps[5].kind, InputStepKind::Quit);
  EXPECT_EQ(steps[5].line, 8);
  // An empty text is a valid script, not an error.
  EXPECT_TRUE(InputScript::Parse("").script);
}

TEST(InputScriptParseTest, AMalformedLineIsRefusedByItsNumber) {
  struct Case {
    std::string text;
    std::string error;
  };
  // 401 digits, far past the largest double (about 1.8e308), so the value reads as infinity and
  // has to be refused.
  const std::string endless = "1" + std::string(400, '9');
  const Case cases[] = {
      {"tap 1 2", "demo:1: a step reads \"at SECONDS what ...\": tap 1 2"},
      {"at 1", "demo:1: a step reads"},
      {"at soon tap 1 2", "demo:1: \"soon\" is not a time in seconds"},
      {"at -1 tap 1 2", "demo:1: \"-1\" is not a time in seconds"},
      {"at 1e3 quit", "demo:1: \"1e3\" is not a time"},
      {"at 1 tap 1", "demo:1: tap takes 2 numbers, not 1"},
      {"at 1 tap 1 2 3", "demo:1: tap takes 2 numbers, not 3"},
      {"at 1 tap x 2", "demo:1: \"x\" is not a number"},
      {"at 1 tap -5 2", "demo:1: \"-5\" is not a number"},
      // Past an int a coordinate is no pointer position, and hundreds of digits read as infinity.
      {"at 1 tap 10 1099999999999999999999999999999999999999999",
       "demo:1: \"1099999999999999999999999999999999999999999\" is not a number of pixels"},
      {"at 1 drag 1 2 3 2147483648 0.5", "demo:1: \"2147483648\" is not a number of pixels"},
      {"at " + endless + " quit", "demo:1: \"" + endless + "\" is not a time in seconds"},
      {"at 1 drag 1 2 3 4 " + endless, "demo:1: \"" + endless + "\" is not a number of pixels or seconds"},
      {"at 1 drag 1 2 3 4", "demo:1: drag takes 5 numbers, not 4"},
      {"at 1 back now", "demo:1: back takes nothing after it"},
      {"at 1 quit 0", "demo:1: quit takes nothing after it"},
      {"at 1 screenshot", "demo:1: screenshot takes one file name"},
      {"at 1 type", "demo:1: type takes the text to type"},
      {"at 1 screenshot a b", "demo:1: screenshot takes one file name"},
      {"at 1 jump 3 4", "demo:1: unknown step \"jump\": at 1 jump 3 4"},
      {"at 2 tap 1 1\n# fine\nat 1 tap 1 1", "demo:3: the time goes back"},
      {"at 1 tap 1 1\nat 2 TAP 1 1", "demo:2: unknown step \"TAP\""},
  };
  for (const Case& c : cases) {
    const auto parsed = InputScript::Parse(c.text, "demo");
    EXPECT_FALSE(parsed.script) << c.text;
    // Searching backwards from position 0 can match there and nowhere else, so this is a prefix
    // test. It lets a row give just the start of a long message.
    EXPECT_EQ(parsed.error.rfind(c.error, 0), 0u) << c.text << " gave: " << parsed.error;
  }
  // A script that cannot be read comes back through the same result type, with the path in the
  // error, so callers need one check for both failures.
  const auto missing = InputScript::Load("/nonexistent/script.txt");
  EXPECT_FALSE(missing.script);
  EXPECT_NE(missing.error.find("/nonexistent/script.txt"), std::string::npos);
}

// Counts the back key and the drag it sees, in screen coordinates.
class InputWitness : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  void OnBeginDrag(PointerEventData& event) override { dragStart = event.pressPosition; }
  void OnDrag(PointerEventData&) override { ++dragMoves; }
  void OnEndDrag(PointerEventData& event) override { dragEnd = event.position; }
  int backs = 0;
  int dragMoves = 0;
  // Negative start values lie outside the window, so a drag that never arrived cannot pass for one
  // at a corner.
  glm::vec2 dragStart{-1.0f}, dragEnd{-1.0f};

 protected:
  // Polls once per update, so a back press that stayed visible for two frames would count as 2 and
  // fail the test.
  void Update() override { backs += Input::BackKeyDown() ? 1 : 0; }
};

TEST(InputScriptRunTest, AScriptPlaysAHeadlessGameLoopAsAPersonWould) {
  TempFolder folder;
  // The quit request and the input state are reached through static calls and outlive a single
  // loop. Anything left from an earlier test could end this run early or add touches.
  Application::ClearQuitRequest();
  Input::Reset();
  GameLoop loop;
  ASSERT_TRUE(loop.Open({.width = 540, .height = 1110, .headless = true}));
  Scene& scene = loop.GetScene();
  GameObject& root = scene.CreateObject("Canvas");
  Canvas& canvas = root.AddComponent<Canvas>(CanvasScaler{.mode = CanvasScaleMode::ConstantPixelSize});
  // The rectangle is x, y, width and height in pixels from the bottom left, since anchors and
  // pivot are all put at that corner.
  auto box = [&](const std::string& name, glm::vec4 rect) -> Image& {
    Image& image = scene.CreateObject(name, &canvas.GetTransform()).AddComponent<Image>();
    image.Rect().SetAnchors({0, 0}, {0, 0});
    image.Rect().SetPivot({0, 0});
    image.Rect().SetSizeDelta({rect.z, rect.w});
    image.Rect().SetAnchoredPosition({rect.x, rect.y});
    return image;
  };
  // Near the top of the window: 100 px from the top edge in window terms.
  int clicks = 0;
  // The button spans y 910 to 1010 from the bottom. The script counts from the top, so its tap at
  // 150 lands at 1110 - 150 = 960, inside the button.
  box("Menu", {100, 910, 200, 100}).Owner().AddComponent<Button>().SetClickAction([&] { ++clicks; });
  // The table fills the lowest 600 pixels, so the drag stays on it from start to end, going from
  // height 110 to height 410.
  InputWitness& witness = box("Table", {0, 0, 540, 600}).Owner().AddComponent<InputWitness>();
  InputField& field = box("Field", {300, 910, 200, 100}).Owner().AddComponent<InputField>();
  // Longer than one text event holds, cut between the bytes of a character if cut blindly.
  const std::string typed = "Ünïcödé wörds ärë lönger thän thïrty-öne bytes";

  const auto shot = folder / "menu.png";
  auto parsed = InputScript::Parse(
      "at 0.2 tap 200 150\n"          // on the menu button (y from the top)
      "at 0.3 tap 200 960\n"          // on the table, not the button
      "at 0.35 tap 400 150\n"         // into the field
      "at 0.4 type " + typed + "\n"
      "at 0.5 drag 100 1000 400 700 0.3\n"
      "at 1.0 back\n"
      "at 1.1 screenshot " + shot.string() + "\n"
      "at 1.2 quit\n");
  ASSERT_TRUE(parsed.script) << parsed.error;
  // The script is moved into the loop, so parsed.script must not be used after this call.
  EXPECT_EQ(loop.Run({.fixedStep = true, .inputScript = std::move(parsed.script)}), 0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(witness.backs, 1);
  EXPECT_EQ(field.GetText(), typed);
  // With steps of 1/60 second a drag of 0.3 seconds covers about 18 frames. The low bound still
  // catches a drag that jumps to its end.
  EXPECT_GT(witness.dragMoves, 3) << "the drag moved over several frames";
  EXPECT_NEAR(witness.dragStart.x, 100, 0.5f);
  EXPECT_NEAR(witness.dragStart.y, 1110 - 1000, 0.5f);
  EXPECT_NEAR(witness.dragEnd.x, 400, 0.5f);
  EXPECT_NEAR(witness.dragEnd.y, 1110 - 700, 0.5f);
  EXPECT_TRUE(std::filesystem::exists(shot));
  // The quit can fall up to one frame after its time, hence the tolerance of one step plus a
  // little for rounding.
  EXPECT_NEAR(scene.GetTime().UnscaledTime(), 1.2, 1.0 / 60.0 + 1e-6) << "it quit at the script's last step";
  // The script's quit step leaves the request set, which would otherwise reach the next loop run
  // in this process.
  Application::ClearQuitRequest();
}

}  // namespace
}  // namespace engine::testing
