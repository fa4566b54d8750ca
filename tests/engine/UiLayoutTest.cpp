// A vertical layout stacks the active children from the top; a content size
// fitter makes the list as tall as they need; a rebuild at once makes a change
// visible to code that reads the rectangles right after it.
#include "UiTestSupport.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

class UiLayoutTest : public UiFixture {
 protected:
  float Top(RectTransform& rect) {
    glm::vec3 c[4];
    rect.GetWorldCorners(c);
    return c[1].y;
  }
  float Bottom(RectTransform& rect) {
    glm::vec3 c[4];
    rect.GetWorldCorners(c);
    return c[0].y;
  }
};

TEST_F(UiLayoutTest, ChildrenStackFromTheTopWithPaddingAndSpacing) {
  Image& list = AddBox("List", {20, 100, 300, 800});
  auto& layout = list.Owner().AddComponent<VerticalLayoutGroup>();
  layout.SetPadding({10, 10, 5, 5});
  layout.SetSpacing(8);
  std::vector<RectTransform*> rows;
  for (float h : {50.0f, 30.0f, 70.0f}) {
    Image& row = AddBox("Row", {0, 0, 10, h}, &list.GetTransform());
    rows.push_back(&row.Rect());
  }
  canvas_->UpdateLayout();
  EXPECT_NEAR(Top(*rows[0]), 900 - 5, 0.01f);
  EXPECT_NEAR(Top(*rows[1]), 900 - 5 - 50 - 8, 0.01f);
  EXPECT_NEAR(Top(*rows[2]), 900 - 5 - 50 - 8 - 30 - 8, 0.01f);
  EXPECT_NEAR(rows[0]->Width(), 280.0f, 0.01f) << "stretched inside the padding";
  EXPECT_NEAR(layout.PreferredHeight(), 5 + 50 + 8 + 30 + 8 + 70 + 5, 0.01f);
  // A row switched off leaves no gap once the layout is rebuilt.
  rows[1]->Owner().SetActive(false);
  LayoutRebuilder::ForceRebuildLayoutImmediate(list.Rect());
  EXPECT_NEAR(Top(*rows[2]), 900 - 5 - 50 - 8, 0.01f);
}

TEST_F(UiLayoutTest, AFittedContentGrowsWithItsRowsAtOnce) {
  Image& content = AddBox("Content", {0, 0, 300, 10});
  content.Rect().SetAnchors({0, 1}, {0, 1});
  content.Rect().SetPivot({0, 1});
  content.Rect().SetAnchoredPosition({0, 0});
  content.Owner().AddComponent<VerticalLayoutGroup>().SetSpacing(10);
  content.Owner().AddComponent<ContentSizeFitter>();
  Image& a = AddBox("A", {0, 0, 10, 100}, &content.GetTransform());
  Image& b = AddBox("B", {0, 0, 10, 100}, &content.GetTransform());
  b.Owner().SetActive(false);
  LayoutRebuilder::ForceRebuildLayoutImmediate(content.Rect());
  EXPECT_NEAR(content.Rect().Height(), 100.0f, 0.01f);
  b.Owner().SetActive(true);
  LayoutRebuilder::ForceRebuildLayoutImmediate(content.Rect());
  EXPECT_NEAR(content.Rect().Height(), 210.0f, 0.01f);
  EXPECT_NEAR(Bottom(b.Rect()), 1110 - 210, 0.01f);
  // A layout element's preferred height wins over the row's own.
  b.Owner().AddComponent<LayoutElement>().SetPreferredHeight(40);
  LayoutRebuilder::ForceRebuildLayoutImmediate(content.Rect());
  EXPECT_NEAR(content.Rect().Height(), 150.0f, 0.01f);
  EXPECT_NEAR(Top(a.Rect()), 1110.0f, 0.01f);
}

TEST_F(UiLayoutTest, AutoSizedTextShrinksToFitItsRectangle) {
  GameObject& object = scene_->CreateObject("Title", &canvas_->GetTransform());
  Text& text = object.AddComponent<Text>("Congratulations, you won the match!");
  text.Rect().SetSizeDelta({300, 60});
  text.SetWrap(false);
  text.SetAutoSize(true, 10, 80);
  canvas_->UpdateLayout();
  const int size = text.ResolvedFontSize();
  EXPECT_LT(size, 80);
  EXPECT_GE(size, 10);
  EXPECT_LE(text.PreferredWidth(), 300.5f);
  // One size larger would not fit.
  text.SetAutoSize(true, size + 1, size + 1);
  EXPECT_GT(text.PreferredWidth(), 300.0f);
  // A short text takes the largest size that fits the height.
  text.SetText("Hi");
  text.SetAutoSize(true, 10, 200);
  EXPECT_LE(text.PreferredHeight(), 60.5f);
  EXPECT_GT(text.ResolvedFontSize(), 30);
}

TEST_F(UiLayoutTest, AWrappedTextWhoseLinesComeCloseToTheWrapWidthKeepsItsSize) {
  GameObject& object = scene_->CreateObject("Message", &canvas_->GetTransform());
  // At 44 px its first line, shaped whole, is a pixel wider than its words measured apart.
  Text& text = object.AddComponent<Text>(
      "Do you want to play this deal again from the start? Your progress in this game will be lost.");
  text.Rect().SetSizeDelta({780, 256});
  text.SetWrap(true);
  text.SetAlignment(TextAnchor::MiddleCenter);
  text.SetAutoSize(true, 26, 44);
  canvas_->UpdateLayout();
  EXPECT_EQ(text.ResolvedFontSize(), 44) << "three lines fit the height at the largest size";
  EXPECT_LE(text.PreferredHeight(), 256.5f);
  // A text that does not fit the height still shrinks.
  text.Rect().SetSizeDelta({780, 120});
  EXPECT_LT(text.ResolvedFontSize(), 44);
  EXPECT_LE(text.PreferredHeight(), 120.5f);
}

}  // namespace
}  // namespace engine::testing
