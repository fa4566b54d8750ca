// Drawing layers beat depth, and within a layer the drawing order does.
#include "RenderTestSupport.h"

namespace engine::testing {
namespace {

struct SortCase {
  const char* name;
  // Red first, then green: layer, order, z.
  const char* redLayer;
  int redOrder;
  float redZ;
  const char* greenLayer;
  int greenOrder;
  float greenZ;
  bool greenOnTop;
};

class RenderSortingTest : public RenderFixture, public ::testing::WithParamInterface<SortCase> {};

TEST_P(RenderSortingTest, TheExpectedSpriteCoversTheOther) {
  const SortCase& c = GetParam();
  AddSprite("Red", SolidSprite("red", kRed), {0.0f, 0.0f, c.redZ}, c.redLayer, c.redOrder);
  AddSprite("Green", SolidSprite("green", kGreen), {0.0f, 0.0f, c.greenZ}, c.greenLayer, c.greenOrder);
  RenderFrame();
  EXPECT_EQ(Centre(), c.greenOnTop ? kGreen : kRed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderSortingTest,
    ::testing::Values(
        // A later layer wins although it lies farther away.
        SortCase{"LaterLayerFartherAway", "AttachedCard", 5, -5.0f, "DettachedCard", 0, 5.0f, true},
        SortCase{"EarlierLayerNearerLoses", "FX", 0, 5.0f, "TableSpot", 9, -5.0f, false},
        SortCase{"CoachMarkAboveAttached", "AttachedCard", 51, -1.3f, "CoachMarkBackground", 0, 0.0f, true},
        // Within a layer the higher order wins, whatever the depth.
        SortCase{"HigherOrderFartherAway", "AttachedCard", 1, -3.0f, "AttachedCard", 2, 3.0f, true},
        SortCase{"LowerOrderNearer", "AttachedCard", 7, 3.0f, "AttachedCard", 6, -3.0f, false},
        // Same layer and order: the nearer one is drawn last.
        SortCase{"TieGoesToTheNearer", "FX", 0, 1.0f, "FX", 0, -1.0f, true},
        // An undeclared layer draws as the first one.
        SortCase{"UnknownLayerDrawsFirst", "NoSuchLayer", 100, -5.0f, "TableSpot", 0, 5.0f, true}),
    [](const auto& info) { return std::string(info.param.name); });


}  // namespace
}  // namespace engine::testing
