// Anchors, pivots, anchored positions and size deltas place rectangles where
// the table says, on a tall phone and on a wide screen alike.
#include "UiTestSupport.h"

namespace engine::testing {
namespace {

struct AnchorCase {
  const char* name;
  glm::vec2 anchorMin, anchorMax, pivot, position, size;
  glm::vec4 onPhone;  // screen rectangle x0, y0, x1, y1 at 540 x 1110
  glm::vec4 onWide;   // at 1000 x 500
};

class UiAnchorsTest : public UiFixture, public ::testing::WithParamInterface<AnchorCase> {};

glm::vec4 ScreenRect(const RectTransform& rect) {
  glm::vec3 c[4];
  rect.GetWorldCorners(c);
  return {c[0].x, c[0].y, c[2].x, c[2].y};
}

void ExpectRect(glm::vec4 actual, glm::vec4 expected) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 0.01f) << "component " << i;
}

TEST_P(UiAnchorsTest, PlacesTheRectangleWhereTheTableSays) {
  const AnchorCase& c = GetParam();
  GameObject& object = scene_->CreateObject(c.name, &canvas_->GetTransform());
  RectTransform& rect = object.AddComponent<RectTransform>();
  rect.SetAnchors(c.anchorMin, c.anchorMax);
  rect.SetPivot(c.pivot);
  rect.SetSizeDelta(c.size);
  rect.SetAnchoredPosition(c.position);
  canvas_->UpdateLayout();
  ExpectRect(ScreenRect(rect), c.onPhone);
  Screen::SetSize(1000, 500);
  canvas_->UpdateLayout();
  ExpectRect(ScreenRect(rect), c.onWide);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UiAnchorsTest,
    ::testing::Values(
        AnchorCase{"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50},
                   {220, 530, 320, 580}, {450, 225, 550, 275}},
        AnchorCase{"TopLeftCorner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50},
                   {10, 1040, 110, 1090}, {10, 430, 110, 480}},
        AnchorCase{"StretchedWithMargins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60},
                   {20, 30, 520, 1080}, {20, 30, 980, 470}},
        AnchorCase{"BottomBar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 15}, {0, 100},
                   {0, 15, 540, 115}, {0, 15, 1000, 115}},
        AnchorCase{"RightEdgeByItsRightPivot", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 30}, {80, 40},
                   {450, 565, 530, 605}, {910, 260, 990, 300}},
        AnchorCase{"PivotAtTheCorner", {0.25f, 0.75f}, {0.25f, 0.75f}, {0, 0}, {5, 5}, {60, 30},
                   {140, 837.5f, 200, 867.5f}, {255, 380, 315, 410}},
        AnchorCase{"HalfWidthColumn", {0.5f, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {-20, 0},
                   {270, 0, 520, 1110}, {500, 0, 980, 500}}),
    [](const auto& info) { return std::string(info.param.name); });


}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

class UiRectTransformTest : public UiFixture {};

TEST_F(UiRectTransformTest, AChildFollowsItsParentsRectangleAndPivot) {
  GameObject& parentObject = scene_->CreateObject("Panel", &canvas_->GetTransform());
  RectTransform& parent = parentObject.AddComponent<RectTransform>();
  parent.SetAnchors({0, 1}, {0, 1});
  parent.SetPivot({0, 1});
  parent.SetSizeDelta({200, 100});
  parent.SetAnchoredPosition({10, -20});
  GameObject& childObject = scene_->CreateObject("Badge", &parentObject.GetTransform());
  RectTransform& child = childObject.AddComponent<RectTransform>();
  child.SetAnchors({1, 1}, {1, 1});
  child.SetPivot({1, 1});
  child.SetSizeDelta({20, 20});
  canvas_->UpdateLayout();
  glm::vec3 c[4];
  child.GetWorldCorners(c);
  EXPECT_NEAR(c[2].x, 210.0f, 0.01f);
  EXPECT_NEAR(c[2].y, 1090.0f, 0.01f);
  // Scaling the parent about its pivot shrinks the child towards that corner.
  parentObject.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
  child.GetWorldCorners(c);
  EXPECT_NEAR(c[2].x, 110.0f, 0.01f);
  EXPECT_NEAR(c[2].y, 1090.0f, 0.01f);
  EXPECT_TRUE(child.ContainsScreenPoint({105.0f, 1085.0f}));
  EXPECT_FALSE(child.ContainsScreenPoint({115.0f, 1085.0f}));
}

TEST_F(UiRectTransformTest, AMoveOnTheTransformIsTakenIntoTheAnchoredPosition) {
  GameObject& object = scene_->CreateObject("Knob", &canvas_->GetTransform());
  RectTransform& rect = object.AddComponent<RectTransform>();
  rect.SetAnchoredPosition({30, 40});
  canvas_->UpdateLayout();
  const glm::vec3 before = object.GetTransform().Position();
  object.GetTransform().SetPosition(before + glm::vec3(12, -8, 0));
  EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(42, 32));
  canvas_->UpdateLayout();
  EXPECT_EQ(object.GetTransform().Position(), before + glm::vec3(12, -8, 0));
  rect.SetAnchoredPosition({0, 0});
  EXPECT_EQ(object.GetTransform().LocalPosition(), glm::vec3(0, 0, 0));
}

TEST_F(UiRectTransformTest, ACanvasScalingWithTheScreenKeepsTheReferenceLayout) {
  canvas_->SetScaler(CanvasScaler{.referenceResolution = {1080, 2220}, .matchWidthOrHeight = 0.5f});
  Image& box = AddBox("Box", {100, 100, 200, 100});
  canvas_->UpdateLayout();
  EXPECT_NEAR(canvas_->ScaleFactor(), 0.5f, 1e-5f);
  glm::vec4 r = ScreenRect(box.Rect());
  ExpectRect(r, {50, 50, 150, 100});
  // Wider and lower: the scale is the geometric blend of both ratios.
  Screen::SetSize(1000, 500);
  canvas_->UpdateLayout();
  const float s = std::sqrt((1000.0f / 1080.0f) * (500.0f / 2220.0f));
  EXPECT_NEAR(canvas_->ScaleFactor(), s, 1e-5f);
  ExpectRect(ScreenRect(box.Rect()), {100 * s, 100 * s, 300 * s, 200 * s});
}

}  // namespace
}  // namespace engine::testing
