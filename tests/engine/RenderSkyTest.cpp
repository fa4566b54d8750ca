// Cameras clearing to the sky draw the scene's sky material, turned by its
// "_Rotation"; without one they show their background colour. A renderer's own
// material copy changes that renderer alone.
#include "RenderTestSupport.h"

#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace engine::testing {
namespace {

class RenderSkyTest : public RenderFixture {
 protected:
  void TearDown() override {
    RenderSettings::SetSkyMaterial(nullptr);
    RenderFixture::TearDown();
  }
  // A panorama green in the quarter straight ahead (u 0.375 to 0.625), red elsewhere.
  MaterialPtr StripedSky() {
    const int w = 64, h = 32;
    std::vector<std::uint8_t> px(std::size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        bool ahead = x >= 24 && x < 40;
        std::uint8_t* p = &px[(std::size_t(y) * w + x) * 4];
        p[0] = ahead ? 0 : 255;
        p[1] = ahead ? 255 : 0;
        p[2] = 0;
        p[3] = 255;
      }
    auto sky = Material::Create(ShaderKind::Sky, "Sky");
    sky->SetMainTexture(SpriteLibrary::Add("sky stripes", w, h, px));
    return sky;
  }
};

TEST_F(RenderSkyTest, TheSkyTurnsWithItsRotationAndGivesWayToTheBackgroundColour) {
  camera_->SetClearMode(CameraClear::Sky);
  camera_->SetBackgroundColor({0.0f, 0.0f, 1.0f, 1.0f});
  RenderFrame();
  EXPECT_EQ(Centre(), kBlue) << "no sky material: the background colour";
  auto sky = StripedSky();
  RenderSettings::SetSkyMaterial(sky);
  RenderFrame();
  EXPECT_EQ(Centre(), kGreen);
  sky->SetFloat("_Rotation", 180.0f);
  RenderFrame();
  EXPECT_EQ(Centre(), kRed);
  // The sky lies behind every sprite.
  AddSprite("Card", SolidSprite("blue", kBlue), {0.0f, 0.0f, 500.0f}).GetTransform().SetLocalScale(glm::vec3(100.0f));
  RenderFrame();
  EXPECT_EQ(Centre(), kBlue);
}

TEST_F(RenderSkyTest, AnOwnMaterialCopyChangesOneRendererAlone) {
  auto burn = Material::Create(ShaderKind::Dissolve, "Burn");
  SpriteRenderer& left = AddSprite("Left", SolidSprite("red", kRed), {-1.5f, 0.0f, 0.0f});
  SpriteRenderer& right = AddSprite("Right", SolidSprite("red", kRed), {1.5f, 0.0f, 0.0f});
  left.SetMaterial(burn);
  right.SetMaterial(burn);
  right.OwnMaterial()->SetFloat("_Progress", 0.0f);
  EXPECT_EQ(burn->GetFloat("_Progress"), 1.0f);
  RenderFrame();
  EXPECT_EQ(PixelAt({-1.5f, 0.0f, 0.0f}), kRed);
  EXPECT_EQ(PixelAt({1.5f, 0.0f, 0.0f}), glm::u8vec4(0, 0, 0, 255));
  // Putting the shared material back ends the copy.
  right.SetMaterial(burn);
  RenderFrame();
  EXPECT_EQ(PixelAt({1.5f, 0.0f, 0.0f}), kRed);
}

}  // namespace
}  // namespace engine::testing
