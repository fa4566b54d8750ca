// A frame stepped without drawing (headless soaks draw one frame in many)
// leaves the framebuffer alone, and the next drawn frame shows the scene as it
// is by then.
#include "RenderTestSupport.h"

namespace engine::testing {
namespace {

using RenderUndrawnFrameTest = RenderFixture;

TEST_F(RenderUndrawnFrameTest, AnUndrawnFrameLeavesThePictureAndTheNextDrawnOneCatchesUp) {
  SpriteRenderer& sprite = AddSprite("Card", SolidSprite("undrawn-red", kRed), {0.0f, 0.0f, 0.0f});
  RenderFrame();
  ASSERT_EQ(Centre(), kRed);

  sprite.SetSprite(SolidSprite("undrawn-green", kGreen));
  renderer_->SetDrawing(false);
  RenderFrame();
  EXPECT_EQ(Centre(), kRed);

  renderer_->SetDrawing(true);
  RenderFrame();
  EXPECT_EQ(Centre(), kGreen);
}

}  // namespace
}  // namespace engine::testing
