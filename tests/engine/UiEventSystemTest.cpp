// Pointers reach the topmost UI element under them: buttons click, an element
// above another blocks it, the shaded modal background takes every tap, and the
// game learns whether a touch is over the UI.
#include "UiTestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ModalBackground.h"
#include "engine/ui/PointerClickTarget.h"
#include "engine/ui/ScrollRect.h"

namespace engine::testing {
namespace {

class UiEventSystemTest : public UiFixture {
 protected:
  Button& AddButton(const std::string& name, glm::vec4 rect, int* clicks) {
    Image& image = AddBox(name, rect);
    Button& button = image.Owner().AddComponent<Button>();
    button.SetClickAction([clicks] { ++*clicks; });
    return button;
  }
};

TEST_F(UiEventSystemTest, AButtonClicksOnPressAndReleaseOverIt) {
  int clicks = 0;
  Button& button = AddButton("Play", {100, 100, 200, 80}, &clicks);
  Input::QueuePointer(PointerAction::Down, 0, {150, 130});
  Frame();
  EXPECT_TRUE(button.IsPressed());
  EXPECT_EQ(button.TargetGraphic()->TransitionTint(), button.Colors().pressed) << "pressed look";
  EXPECT_EQ(clicks, 0) << "a click needs the release";
  Input::QueuePointer(PointerAction::Up, 0, {160, 140});
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button.IsPressed());
  EXPECT_EQ(button.TargetGraphic()->TransitionTint(), button.Colors().normal);
  // Released somewhere else: no click.
  Input::QueuePointer(PointerAction::Down, 0, {150, 130});
  Frame();
  Input::QueuePointer(PointerAction::Move, 0, {450, 600});
  Frame();
  Input::QueuePointer(PointerAction::Up, 0, {450, 600});
  Frame();
  EXPECT_EQ(clicks, 1);
  // A tap beside it: nothing.
  Tap({90, 130});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventSystemTest, AnElementAboveABlocksItsClickUnlessItLetsRaysThrough) {
  int below = 0, above = 0;
  AddButton("Below", {100, 100, 200, 80}, &below);
  // A later sibling is drawn above and covers the left half.
  Image& cover = AddBox("Cover", {100, 100, 100, 80});
  Tap({120, 130});
  EXPECT_EQ(below, 0) << "the cover takes the tap";
  Tap({250, 130});
  EXPECT_EQ(below, 1) << "the uncovered half still clicks";
  cover.SetRaycastTarget(false);
  Tap({120, 130});
  EXPECT_EQ(below, 2);
  cover.SetRaycastTarget(true);
  CanvasGroup& group = cover.Owner().AddComponent<CanvasGroup>();
  group.SetBlocksRaycasts(false);
  Tap({120, 130});
  EXPECT_EQ(below, 3);
  group.SetBlocksRaycasts(true);
  // A button above a button: only the upper one clicks.
  AddButton("Above", {100, 100, 100, 80}, &above);
  Tap({120, 130});
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 3);
}

TEST_F(UiEventSystemTest, ALaterCanvasIsAboveAnEarlierOneByItsSortingOrder) {
  int clicks = 0;
  AddButton("Button", {0, 0, 540, 1110}, &clicks);
  GameObject& overlay = scene_->CreateObject("Popup canvas");
  Canvas& popup = overlay.AddComponent<Canvas>(CanvasScaler{.mode = CanvasScaleMode::ConstantPixelSize});
  popup.SetSortingOrder(5);
  int shadeTaps = 0;
  GameObject& shade = scene_->CreateObject("Shade", &overlay.GetTransform());
  shade.AddComponent<ModalBackground>().SetTapAction([&] { ++shadeTaps; });
  Tap({270, 555});
  EXPECT_EQ(shadeTaps, 1);
  EXPECT_EQ(clicks, 0) << "the modal background catches the tap";
  overlay.SetActive(false);
  Tap({270, 555});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventSystemTest, NonInteractableButtonsDoNotClickAndShowTheDisabledLook) {
  int clicks = 0;
  Button& button = AddButton("Undo", {100, 100, 200, 80}, &clicks);
  button.SetInteractable(false);
  Tap({150, 130});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button.TargetGraphic()->TransitionTint(), button.Colors().disabled);
  button.SetInteractable(true);
  CanvasGroup& group = canvas_->Owner().AddComponent<CanvasGroup>();
  group.SetInteractable(false);
  Tap({150, 130});
  EXPECT_EQ(clicks, 0) << "a canvas group above switches interaction off";
  group.SetInteractable(true);
  Tap({150, 130});
  EXPECT_EQ(clicks, 1);
  // Switching the object off removes it from the pointer's way.
  button.Owner().SetActive(false);
  Tap({150, 130});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventSystemTest, AClickTargetOnAnyElementReceivesClicksFromItsChildren) {
  Image& panel = AddBox("Toggle", {100, 100, 200, 80});
  Image& knob = AddBox("Knob", {0, 0, 40, 40}, &panel.GetTransform());
  (void)knob;
  int clicks = 0;
  PointerClickTarget& target = panel.Owner().AddComponent<PointerClickTarget>();
  target.SetClickAction([&](PointerEventData&) { ++clicks; });
  Tap({110, 110});  // on the knob, a child without a handler of its own
  EXPECT_EQ(clicks, 1);
  target.SetEnabled(false);
  Tap({110, 110});
  EXPECT_EQ(clicks, 1) << "the target is switched off with its component";
}

TEST_F(UiEventSystemTest, AFlickGlidesOnAndTheWheelScrollsWithinTheContent) {
  Image& view = AddBox("View", {0, 0, 540, 600});
  ScrollRect& scroll = view.Owner().AddComponent<ScrollRect>();
  GameObject& contentObject = scene_->CreateObject("Content", &view.GetTransform());
  RectTransform& content = contentObject.AddComponent<RectTransform>();
  content.SetSizeDelta({0, 3000});
  scroll.SetContent(&content);
  scroll.SetVerticalNormalizedPosition(1.0f);
  Input::QueuePointer(PointerAction::Down, 0, {200, 100});
  Frame();
  for (int i = 1; i <= 6; ++i) {
    Input::QueuePointer(PointerAction::Move, 0, {200, 100.0f + 30.0f * float(i)});
    Frame();
  }
  Input::QueuePointer(PointerAction::Up, 0, {200, 280});
  Frame();
  const float released = content.AnchoredPosition().y;
  EXPECT_GT(scroll.Velocity(), 0.0f);
  for (int i = 0; i < 30; ++i) Frame();
  const float glided = content.AnchoredPosition().y;
  EXPECT_GT(glided, released + 20.0f) << "it glides on after the release";
  for (int i = 0; i < 600; ++i) Frame();
  EXPECT_EQ(scroll.Velocity(), 0.0f) << "and comes to rest";
  EXPECT_LE(content.AnchoredPosition().y, 2400.0f);
  // A wheel step away from the user goes back up, never past the top.
  const float before = content.AnchoredPosition().y;
  Input::QueuePointer(PointerAction::Move, 0, {200, 300});
  Input::QueueScroll(1.0f);
  Frame();
  EXPECT_NEAR(content.AnchoredPosition().y, std::max(0.0f, before - 40.0f), 0.01f);
  for (int i = 0; i < 200; ++i) Input::QueueScroll(1.0f);
  Frame();
  EXPECT_EQ(content.AnchoredPosition().y, 0.0f);
  EXPECT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);
}

TEST_F(UiEventSystemTest, AButtonDestroyedWhilePressedEndsThePressQuietly) {
  int clicks = 0;
  Button& button = AddButton("Popup button", {100, 100, 200, 80}, &clicks);
  Input::QueuePointer(PointerAction::Down, 0, {150, 130});
  Frame();
  scene_->Destroy(button.Owner());
  Frame();
  int below = 0;
  AddButton("Under it", {100, 100, 200, 80}, &below);
  Input::QueuePointer(PointerAction::Up, 0, {150, 130});
  Frame();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(below, 0) << "a release alone is no click";
  Tap({150, 130});
  EXPECT_EQ(below, 1);
}

TEST_F(UiEventSystemTest, TheGameAsksWhetherATouchIsOverTheUi) {
  AddBox("Hud", {0, 1000, 540, 110});
  Input::QueuePointer(PointerAction::Down, 0, {200, 1050});
  Frame();
  EXPECT_TRUE(events_->IsPointerOverGameObject(0));
  Input::QueuePointer(PointerAction::Up, 0, {200, 1050});
  Frame();
  Input::QueuePointer(PointerAction::Down, 3, {200, 500});
  Frame();
  EXPECT_FALSE(events_->IsPointerOverGameObject(3));
  EXPECT_FALSE(events_->IsPointerOverGameObject());
}

TEST_F(UiEventSystemTest, DraggingAScrollViewCancelsTheClickOfTheButtonPressed) {
  Image& view = AddBox("View", {0, 0, 540, 600});
  ScrollRect& scroll = view.Owner().AddComponent<ScrollRect>();
  GameObject& contentObject = scene_->CreateObject("Content", &view.GetTransform());
  RectTransform& content = contentObject.AddComponent<RectTransform>();
  content.SetSizeDelta({0, 1500});
  scroll.SetContent(&content);
  scroll.SetInertia(false);
  scroll.SetVerticalNormalizedPosition(1.0f);
  int clicks = 0;
  Image& row = AddBox("Row", {0, 0, 540, 100}, &contentObject.GetTransform());
  row.Rect().SetAnchors({0, 1}, {0, 1});
  row.Rect().SetAnchoredPosition({0, -300});
  row.Owner().AddComponent<Button>().SetClickAction([&] { ++clicks; });
  canvas_->UpdateLayout();
  glm::vec3 c[4];
  row.Rect().GetWorldCorners(c);
  const glm::vec2 onRow{100.0f, (c[0].y + c[1].y) * 0.5f};
  Tap(onRow);
  EXPECT_EQ(clicks, 1);
  Input::QueuePointer(PointerAction::Down, 0, onRow);
  Frame();
  for (int i = 1; i <= 10; ++i) {
    Input::QueuePointer(PointerAction::Move, 0, onRow + glm::vec2(0, 20.0f * i));
    Frame();
  }
  Input::QueuePointer(PointerAction::Up, 0, onRow + glm::vec2(0, 200));
  Frame();
  EXPECT_EQ(clicks, 1) << "the drag went to the scroll view";
  EXPECT_NEAR(content.AnchoredPosition().y, 200.0f, 0.5f);
  EXPECT_LT(scroll.VerticalNormalizedPosition(), 1.0f);
  // The content stops at its end.
  scroll.SetVerticalNormalizedPosition(0.0f);
  EXPECT_NEAR(content.AnchoredPosition().y, 900.0f, 0.5f);
}

}  // namespace
}  // namespace engine::testing
