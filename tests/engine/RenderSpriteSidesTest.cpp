// A sprite is one-sided: a card shows its face or its back by which side faces the camera.
#include "RenderTestSupport.h"

#include "engine/core/MathUtil.h"
#include "engine/render/Material.h"

namespace engine::testing {
namespace {

class RenderSpriteSidesTest : public RenderFixture {
 protected:
  // A card: a face (red) and a back (blue) turned half round about y.
  GameObject& MakeCard() {
    GameObject& card = scene_->CreateObject("Card");
    GameObject& face = scene_->CreateObject("Face", &card.GetTransform());
    face.AddComponent<SpriteRenderer>(SolidSprite("face", kRed));
    GameObject& back = scene_->CreateObject("Back", &card.GetTransform());
    back.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    back.AddComponent<SpriteRenderer>(SolidSprite("back", kBlue));
    return card;
  }
};

TEST_F(RenderSpriteSidesTest, TheSideFacingTheCameraIsTheOneDrawn) {
  GameObject& card = MakeCard();
  RenderFrame();
  EXPECT_EQ(Centre(), kRed);
  card.GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
  RenderFrame();
  EXPECT_EQ(Centre(), kBlue);
  // Most of the way through a turn the back already shows, narrowed by perspective.
  card.GetTransform().SetEulerAngles({0.0f, 120.0f, 0.0f});
  RenderFrame();
  EXPECT_EQ(Centre(), kBlue);
  card.GetTransform().SetEulerAngles({0.0f, 60.0f, 0.0f});
  RenderFrame();
  EXPECT_EQ(Centre(), kRed);
}

TEST_F(RenderSpriteSidesTest, AHalfTurnAboutXAlsoShowsTheOtherSide) {
  GameObject& card = MakeCard();
  card.GetTransform().SetEulerAngles({180.0f, 0.0f, 0.0f});
  RenderFrame();
  EXPECT_EQ(Centre(), kBlue);
}

TEST_F(RenderSpriteSidesTest, AlphaAndDissolveProgressShowInThePixels) {
  SpriteRenderer& sprite = AddSprite("Red", SolidSprite("red", kRed), {0.0f, 0.0f, 0.0f});
  sprite.SetColor({1.0f, 1.0f, 1.0f, 0.5f});
  RenderFrame();
  glm::u8vec4 half = Centre();
  EXPECT_NEAR(half.r, 128, 2);
  EXPECT_EQ(half.g, 0);

  sprite.SetColor(glm::vec4(1.0f));
  auto burn = Material::Create(ShaderKind::Dissolve, "Burn");
  sprite.SetMaterial(burn);
  RenderFrame();
  EXPECT_EQ(Centre(), kRed) << "progress 1 is whole";
  burn->SetFloat("_Progress", 0.0f);
  RenderFrame();
  EXPECT_EQ(Centre(), glm::u8vec4(0, 0, 0, 255)) << "progress 0 is burnt away";
  // Halfway, part of the card is gone and part remains.
  burn->SetFloat("_Progress", 0.5f);
  RenderFrame();
  int red = 0, black = 0;
  for (int y = 60; y < 100; ++y) {
    for (int x = 60; x < 100; ++x) {
      glm::u8vec4 p = Pixel(x, y);
      if (p == kRed) ++red;
      if (p == glm::u8vec4(0, 0, 0, 255)) ++black;
    }
  }
  EXPECT_GT(red, 100);
  EXPECT_GT(black, 100);
}

TEST_F(RenderSpriteSidesTest, APictureDrawnSmallerIsSmoothedNotAliased) {
  // One-pixel black and white checks, drawn at about a quarter of their size, read as grey.
  const int n = 200;
  std::vector<std::uint8_t> px(std::size_t(n) * n * 4);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      std::uint8_t v = (x + y) % 2 ? 255 : 0;
      std::uint8_t* p = &px[(std::size_t(y) * n + x) * 4];
      p[0] = p[1] = p[2] = v;
      p[3] = 255;
    }
  SpritePtr checks = SpriteLibrary::Add("checks", n, n, px);
  // Two units wide at distance 10 with a 60 degree view: about 28 of the 160 pixels.
  AddSprite("Checks", checks, {0.0f, 0.0f, 0.0f});
  RenderFrame();
  for (int dx = -4; dx <= 4; dx += 2) {
    glm::u8vec4 p = Pixel(80 + dx, 80 + dx);
    EXPECT_NEAR(p.r, 128, 48) << "at offset " << dx;
  }
}

}  // namespace
}  // namespace engine::testing
