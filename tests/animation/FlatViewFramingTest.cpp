// The flat view frames the whole table on every screen shape the game ships
// for, in both hands: after EnterIn2DMode every spot's card outline (the seven
// piles' tops, the foundations, the stock and the waste) lies on the screen,
// the outermost lanes included, which a camera left at the scene's placement
// cuts on the narrow phones.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "game/TableBuilder.h"
#include "game/TableSpot.h"
#include "tests/animation/CelebrationFixture.h"

namespace klondike {
namespace {

struct Shape {
  int width;
  int height;
  bool rightHanded;
};

class FlatViewFramingTest : public ::testing::TestWithParam<Shape> {
 protected:
  void SetUp() override { engine::Screen::SetSize(GetParam().width, GetParam().height); }
  void TearDown() override { engine::Screen::SetSize(540, 1110); }
};

TEST_P(FlatViewFramingTest, EverySpotLiesWhollyOnTheScreen) {
  testing::CelebrationTable table;
  if (!GetParam().rightHanded) table.UseLeftHand();
  table.camera->EnterIn2DMode();
  table.RunFor(0.3f);

  const glm::vec2 half{TableLayout::CARD_WIDTH * 0.5f, TableLayout::CARD_HEIGHT * 0.5f};
  const auto width = static_cast<float>(GetParam().width);
  const auto height = static_cast<float>(GetParam().height);
  // The narrowest margin any spot keeps from a side, in screen pixels.
  float margin = width;
  for (TableSpot* spot : table.spots->GetAllTableSpots()) {
    const glm::vec3 middle = spot->GetTransform().Position();
    for (const glm::vec2 corner : {glm::vec2(-half.x, -half.y), glm::vec2(half.x, half.y)}) {
      const glm::vec3 seen = table.mainCamera->WorldToScreenPoint(middle + glm::vec3(corner, 0.0f));
      EXPECT_GE(seen.x, 0.0f) << spot->Owner().Name();
      EXPECT_LE(seen.x, width) << spot->Owner().Name();
      EXPECT_GE(seen.y, 0.0f) << spot->Owner().Name();
      EXPECT_LE(seen.y, height) << spot->Owner().Name();
      margin = std::min({margin, seen.x, width - seen.x});
    }
  }
  // The sides are used, not left empty: the table spans the screen's width.
  EXPECT_LT(margin, width * 0.06f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FlatViewFramingTest,
                         ::testing::Values(Shape{1080, 1920, true}, Shape{1080, 1920, false},  // 9:16
                                           Shape{1080, 2220, true}, Shape{1080, 2220, false},  // 18:37
                                           Shape{1080, 2400, true}, Shape{1080, 2400, false},  // 9:20
                                           Shape{1080, 2520, true}, Shape{1080, 2520, false},  // 9:21
                                           Shape{1536, 2048, true}, Shape{1536, 2048, false}),  // 3:4
                         [](const ::testing::TestParamInfo<Shape>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                  (info.param.rightHanded ? "Right" : "Left");
                         });

}  // namespace
}  // namespace klondike
