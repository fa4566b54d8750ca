// The three custom controls on a canvas of their own, clicked through the
// event system: the selector's buttons and markers, the switch's knob,
// pictures and reports, the draw-mode marker.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/controls/CustomToggle.h"
#include "screens/controls/UIDrawModeSelector.h"
#include "screens/controls/UISelector.h"

namespace klondike {
namespace {

// Every case runs on a real scene, and ticking it is what makes input and events work. Both
// systems go into the BeforeUpdate stage, input ahead of events, and the tests drive them only
// through Tap and Frame, so no control is clicked by calling it directly.
class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The queue behind Input is reached through static calls and outlives a test. It is reset here
    // and again in TearDown so that a pointer left down by one case cannot act in the next.
    engine::Input::Reset();
    engine::Screen::SetSize(540, 960);
    scene_.AddSystem(engine::FrameStage::BeforeUpdate, input_);
    scene_.AddSystem(engine::FrameStage::BeforeUpdate, events_);
    // With a constant pixel size one canvas unit is one screen pixel. The rectangles given to
    // Element and the points given to Tap can therefore be compared directly.
    canvas_ = &scene_.CreateObject("Canvas").AddComponent<engine::Canvas>(
        engine::CanvasScaler{.mode = engine::CanvasScaleMode::ConstantPixelSize});
  }
  void TearDown() override { engine::Input::Reset(); }

  // An element at a screen rectangle (x, y from the bottom left, width, height).
  engine::GameObject& Element(const std::string& name, glm::vec4 rect, engine::Transform* parent = nullptr) {
    // Without a parent the element hangs on the canvas. Anchors and pivot all lie at the bottom
    // left, so x and y count from the parent's corner: under a button at x 360, a marker at {0, 0,
    // 100, 100} covers 360 to 460 on the screen.
    engine::GameObject& object = scene_.CreateObject(name, parent ? parent : &canvas_->GetTransform());
    auto& r = object.AddComponent<engine::RectTransform>();
    r.SetAnchors({0, 0}, {0, 0});
    r.SetPivot({0, 0});
    r.SetSizeDelta({rect.z, rect.w});
    r.SetAnchoredPosition({rect.x, rect.y});
    return object;
  }
  void Frame() { scene_.Tick(1.0f / 60.0f); }
  // Down and up get a frame each, at the same point, so the event system sees a press and then a
  // release as two steps of one click.
  void Tap(glm::vec2 at) {
    engine::Input::QueuePointer(engine::PointerAction::Down, 0, at);
    Frame();
    engine::Input::QueuePointer(engine::PointerAction::Up, 0, at);
    Frame();
  }

  engine::Scene scene_;
  engine::InputSystem input_;
  // Built from scene_, which therefore has to stay declared above it.
  engine::EventSystem events_{scene_};
  engine::Canvas* canvas_ = nullptr;
};

TEST_F(ControlsTest, TheSelectorKnowsOnlyTheButtonsActiveAtItsCreationAndMarksExactlyTheSelectedOne) {
  engine::GameObject& row = Element("Tabs", {0, 0, 540, 100});
  std::vector<engine::Image*> markers;
  // The buttons are 100 wide and start at 0, 120, 240 and 360, which leaves gaps of 20 between
  // them. Taps at 400 and 280 fall inside the fourth and the third.
  for (int i = 0; i < 4; ++i) {
    engine::GameObject& button = Element("Tab" + std::to_string(i), {float(i) * 120.0f, 0, 100, 100}, &row.GetTransform());
    // The marker is the first image below the button when it has none itself.
    markers.push_back(&Element("Marker", {0, 0, 100, 100}, &button.GetTransform()).AddComponent<engine::Image>());
    button.AddComponent<engine::Button>();
    // This has to happen before the selector is added below, because the case is about a button
    // that is inactive at that moment.
    if (i == 2) button.SetActive(false);
  }
  // Added last, once all buttons and markers exist. The known buttons are tabs 0, 1 and 3, so the
  // selector's index 2 means markers[3], not markers[2].
  auto& selector = row.AddComponent<UISelector>();
  std::vector<int> reports;
  selector.AddOnSelectionChangeListener([&](int selection) { reports.push_back(selection); });
  EXPECT_EQ(selector.ButtonCount(), 3) << "the inactive button is not known";

  Tap({400, 50});  // the fourth button, which is the selector's third
  EXPECT_EQ(selector.CurrentSelection(), 2);
  EXPECT_EQ(reports, std::vector<int>{2});
  EXPECT_FLOAT_EQ(markers[3]->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(markers[0]->Alpha(), 0.0f);

  // A colour other than white, so that the later check can tell a change of alpha alone from a
  // colour that was replaced.
  markers[3]->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
  selector.Select(2);
  EXPECT_EQ(reports, (std::vector<int>{2, 2})) << "selecting the selected one reports it once more";
  EXPECT_FLOAT_EQ(markers[3]->Alpha(), 1.0f) << "and it stays marked";
  selector.Select(0);
  EXPECT_EQ(markers[3]->Color(), glm::vec4(0.2f, 0.4f, 0.6f, 0.0f)) << "unmarking keeps the colour";
  EXPECT_FLOAT_EQ(markers[0]->Alpha(), 1.0f);
  // The marker's parent is the third button, the one switched off above. Its own object is active
  // all along; activating the parent is what brings it on the screen.
  markers[2]->Owner().GetTransform().Parent()->Owner().SetActive(true);
  // The point is inside the third button, 240 to 340. The selection stays at the 0 set by Select,
  // whereas a selector that looked its buttons up again would move away from it.
  Tap({280, 50});
  EXPECT_EQ(selector.CurrentSelection(), 0) << "a button switched on later does not select";
}

// Adds a switch 150 by 84 with a knob 76 by 80. The track starts without a sprite and the knob
// away from both ends, so whatever the checks find there was put there by the toggle.
class CustomToggleTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    on_ = engine::SpriteLibrary::White();
    // Two by two pixels at four bytes each make the 16 bytes. The picture only has to be a
    // different sprite from on_, as the tests compare the pointers.
    off_ = engine::SpriteLibrary::Add("test/off-track", 2, 2, std::vector<std::uint8_t>(16, 128));
    engine::GameObject& object = Element("Switch", {100, 100, 150, 84});
    track_ = &object.AddComponent<engine::Image>(nullptr);
    engine::GameObject& knob = Element("Knob", {0, 0, 76, 80}, &object.GetTransform());
    knobRect_ = knob.GetComponent<engine::RectTransform>();
    // Placed by the scene: vertical anchor 0.5, 3 units up.
    knobRect_->SetAnchors({0.3f, 0.5f}, {0.3f, 0.5f});
    knobRect_->SetPivot({0.5f, 0.5f});
    // Neither 12 nor the anchor 0.3 is a resting place, so the first update has to move the knob.
    // The height of 3 is expected to survive every move.
    knobRect_->SetAnchoredPosition({12.0f, 3.0f});
    // The knob is fully placed before the toggle receives it, as in a loaded scene.
    toggle_ = &object.AddComponent<CustomToggle>(on_, off_, *knobRect_);
    toggle_->SetToggleUpdateListener([this](bool state) { reports_.push_back(state); });
  }
  // Both anchors must sit on one end of the track, with the knob's centre half its width, 38,
  // inwards. On: 150 - 38 = 112, so the knob covers 74 to 150. Off: it covers 0 to 76. Either way
  // it is flush with the end.
  void ExpectKnobAt(float anchorX, float x) {
    EXPECT_EQ(knobRect_->AnchorMin(), glm::vec2(anchorX, 0.5f));
    EXPECT_EQ(knobRect_->AnchorMax(), glm::vec2(anchorX, 0.5f));
    EXPECT_EQ(knobRect_->AnchoredPosition(), glm::vec2(x, 3.0f));
  }

  engine::SpritePtr on_, off_;
  engine::Image* track_ = nullptr;
  engine::RectTransform* knobRect_ = nullptr;
  CustomToggle* toggle_ = nullptr;
  std::vector<bool> reports_;
};

TEST_F(CustomToggleTest, UpdateToggleMovesTheKnobShowsTheTrackAndReportsEvenWithoutAChange) {
  EXPECT_EQ(knobRect_->AnchoredPosition(), glm::vec2(12.0f, 3.0f)) << "the scene's placement until the first update";
  toggle_->UpdateToggle(true);
  ExpectKnobAt(1.0f, -38.0f);
  EXPECT_EQ(track_->GetSprite(), on_);
  // Knob and track are disturbed on purpose while the state stays on. The second
  // UpdateToggle(true) has to restore both, including the height of 3, so it cannot return early
  // because the state is unchanged, nor simply keep the knob's current height.
  knobRect_->SetAnchoredPosition({0.0f, 0.0f});
  track_->SetSprite(nullptr);
  toggle_->UpdateToggle(true);
  ExpectKnobAt(1.0f, -38.0f);
  EXPECT_EQ(track_->GetSprite(), on_);
  toggle_->UpdateToggle(false);
  ExpectKnobAt(0.0f, 38.0f);
  EXPECT_EQ(track_->GetSprite(), off_);
  EXPECT_EQ(reports_, (std::vector<bool>{true, true, false}));
  toggle_->OnToggleUpdate();
  EXPECT_EQ(reports_.back(), false);
  EXPECT_FALSE(toggle_->IsEnabled());
}

TEST_F(CustomToggleTest, TwoClicksBringItBackAndReportTwice) {
  toggle_->UpdateToggle(false);
  // The update above has reported false already; clearing leaves only what the clicks report.
  reports_.clear();
  // The middle of the switch: 100 + 150 / 2 and 100 + 84 / 2.
  Tap({175, 142});
  EXPECT_TRUE(toggle_->IsEnabled());
  ExpectKnobAt(1.0f, -38.0f);
  Tap({110, 110});  // on the knob: it is part of the switch
  EXPECT_FALSE(toggle_->IsEnabled());
  ExpectKnobAt(0.0f, 38.0f);
  EXPECT_EQ(reports_, (std::vector<bool>{true, false}));
}

TEST_F(CustomToggleTest, InARightToLeftLanguageOnRestsAtTheLeftEndAndOffAtTheRight) {
  engine::GameObject& object = Element("MirroredSwitch", {300, 300, 150, 84});
  object.AddComponent<engine::Image>(nullptr);
  auto& knob = *Element("Knob", {0, 0, 76, 80}, &object.GetTransform()).GetComponent<engine::RectTransform>();
  // The knob starts at the right end, which is where off rests in this reading direction.
  knob.SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
  knob.SetPivot({0.5f, 0.5f});
  knob.SetAnchoredPosition({-38.0f, 3.0f});
  auto& mirrored = object.AddComponent<CustomToggle>(on_, off_, knob, CustomToggle::Reading::RightToLeft);
  struct Case {
    bool on;
    float anchorX, x;
  };
  // On comes first because the knob already stands in the off place; in this order each case
  // really moves it. The last case leaves the switch off for the click below.
  for (const Case& c : {Case{true, 0.0f, 38.0f}, Case{false, 1.0f, -38.0f}}) {
    mirrored.UpdateToggle(c.on);
    EXPECT_EQ(knob.AnchorMin(), glm::vec2(c.anchorX, 0.5f)) << c.on;
    EXPECT_EQ(knob.AnchorMax(), glm::vec2(c.anchorX, 0.5f)) << c.on;
    EXPECT_EQ(knob.AnchoredPosition(), glm::vec2(c.x, 3.0f)) << c.on;
  }
  // Inside the mirrored switch, which spans 300 to 450, and clear of the fixture's own switch,
  // which ends at 250. The click turns off into on, so the knob's anchor goes to the left end.
  Tap({420, 342});
  EXPECT_TRUE(mirrored.IsEnabled()) << "a click flips the mirrored switch as any other";
  EXPECT_EQ(knob.AnchorMin().x, 0.0f);
}

TEST_F(ControlsTest, TheDrawModeMarkerMarksDrawOneOnlyForOne) {
  engine::GameObject& one = Element("One", {0, 0, 100, 100});
  engine::GameObject& three = Element("Three", {100, 0, 100, 100});
  auto& oneMarker = one.AddComponent<engine::Image>();
  auto& threeMarker = three.AddComponent<engine::Image>();
  auto& oneLabel = Element("OneLabel", {0, 0, 100, 100}).AddComponent<engine::Text>();
  auto& threeLabel = Element("ThreeLabel", {100, 0, 100, 100}).AddComponent<engine::Text>();
  // The first image passed is the marker for one, the second for three. The selector shows a
  // marker by switching its whole object on or off, which is why the checks read ActiveSelf and
  // not a colour.
  auto& selector = Element("Selector", {0, 0, 200, 100}).AddComponent<UIDrawModeSelector>(oneMarker, threeMarker);
  const glm::vec4 chosen{0.2f, 0.1f, 0.0f, 1.0f}, other{1.0f};
  selector.SetLabels(oneLabel, threeLabel, chosen, other);
  std::vector<DrawMode> reports;
  selector.SetUpdateListener([&](DrawMode mode) { reports.push_back(mode); });
  struct Case {
    int mode;
    bool one;
  };
  // The order makes the marker change at 1 and change back at 0. Zero is no mode of its own here:
  // whatever is not 1 marks three, yet the listener still receives 0 and not 3.
  for (const Case& c : {Case{3, false}, Case{1, true}, Case{0, false}}) {
    selector.SelectDrawMode(c.mode);
    EXPECT_EQ(one.ActiveSelf(), c.one) << c.mode;
    EXPECT_EQ(three.ActiveSelf(), !c.one) << c.mode;
    EXPECT_EQ(oneLabel.Color(), c.one ? chosen : other) << c.mode;
    EXPECT_EQ(static_cast<int>(reports.back()), c.mode) << "the number is reported as it came";
  }
  // The enum value has to act like the number 1. It adds the fourth report to the three of the
  // loop.
  selector.SelectDrawMode(DrawMode::ONE);
  EXPECT_TRUE(one.ActiveSelf());
  EXPECT_EQ(reports.size(), 4u);
}

}  // namespace
}  // namespace klondike
