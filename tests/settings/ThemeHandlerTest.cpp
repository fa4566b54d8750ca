// Applying themes: the sky and its animation switched exactly with a sky
// material, the pattern keeping the area it covers, the camera's colour; the
// themes switched away from freed and read again when chosen again; and face
// pictures taking their card's name from their place in the sheet.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "animation/SkyboxAnimation.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/settings/SettingsTableFixture.h"

namespace settings_test {
namespace {

using namespace klondike;

using ThemeHandlerTest = ::testing::Test;

TEST_F(ThemeHandlerTest, ABackgroundWithoutASkyTurnsTheSkyOffAndShowsTheCameraColour) {
  SettingsTableFixture fixture;
  ConfigurationHandler& handler = *fixture.handler;
  engine::SpriteRenderer& pattern = *handler.BackgroundPattern();
  const glm::vec2 covered = pattern.Size();

  handler.ApplyBackground(BackgroundType::ANIMATED_DEEP_SPACE);
  const BackgroundStyle& space = handler.GetBackgroundeStyle(static_cast<int>(BackgroundType::ANIMATED_DEEP_SPACE));
  ASSERT_NE(space.SkyboxMaterial, nullptr);
  EXPECT_EQ(engine::RenderSettings::SkyMaterial(), space.SkyboxMaterial);
  EXPECT_TRUE(handler.AnimatedSkybox()->Enabled());
  EXPECT_EQ(pattern.GetSprite(), space.BackgroundPattern);
  EXPECT_EQ(pattern.Size(), covered);
  EXPECT_EQ(fixture.camera->BackgroundColor(), space.SkyboxColor);

  handler.ApplyBackground(BackgroundType::GREEN);
  const BackgroundStyle& green = handler.GetBackgroundeStyle(static_cast<int>(BackgroundType::GREEN));
  EXPECT_EQ(engine::RenderSettings::SkyMaterial(), nullptr);
  EXPECT_FALSE(handler.AnimatedSkybox()->Enabled());
  EXPECT_EQ(pattern.GetSprite(), green.BackgroundPattern);
  EXPECT_EQ(pattern.Size(), covered);
  EXPECT_EQ(fixture.camera->BackgroundColor(), green.SkyboxColor);
  EXPECT_NE(green.SkyboxColor, space.SkyboxColor);
}

TEST_F(ThemeHandlerTest, SwitchingAThemeFreesThePagesOfTheOneLeftAndReadsThemAgainWhenChosenAgain) {
  SettingsTableFixture fixture;
  ConfigurationHandler& handler = *fixture.handler;
  Card& ace = fixture.CardNamed("ACE SPADES");
  struct Shown {
    std::weak_ptr<engine::Texture> face, back, pattern, sky;
  };
  const auto shown = [&] {
    return Shown{ace.Face()->GetSprite()->GetTexture(), ace.Back()->GetSprite()->GetTexture(),
                 handler.BackgroundPattern()->GetSprite()->GetTexture(),
                 engine::RenderSettings::SkyMaterial()->MainTexture()->GetTexture()};
  };
  handler.ApplyCardFace(CardFaceType::VINTAGE);
  handler.ApplyCardBack(CardBackType::FLOWERS);
  handler.ApplyBackground(BackgroundType::ANIMATED_DEEP_SPACE);
  const Shown first = shown();
  // What the previews asked for stays only until the next switch.
  const std::weak_ptr<engine::Texture> previewed = handler.GetCardBackStyle(int(CardBackType::DARK)).CardBack->GetTexture();

  for (int round = 0; round < 3; ++round) {
    handler.ApplyCardFace(CardFaceType::CLASSIC);
    handler.ApplyCardBack(CardBackType::BLUE);
    handler.ApplyBackground(BackgroundType::GREEN);
    EXPECT_TRUE(first.face.expired());
    EXPECT_TRUE(first.back.expired());
    EXPECT_TRUE(first.pattern.expired());
    EXPECT_TRUE(first.sky.expired());
    EXPECT_TRUE(previewed.expired());
    // Nothing but the themes in use is alive: one face theme (two pages), one back, one
    // pattern; and the classic back the deck's card template was made with.
    std::set<std::string> themePages;
    for (const auto& page : engine::SpriteLibrary::Pages()) {
      if (page->Name().find("Atlases/Card") == 0 || page->Name().find("Atlases/Backgrounds") == 0) {
        themePages.insert(page->Name());
      }
    }
    EXPECT_EQ(themePages, (std::set<std::string>{"Atlases/CardFaces-CLASSIC-0.png", "Atlases/CardFaces-CLASSIC-1.png",
                                                 "Atlases/CardBacks-BLUE-0.png", "Atlases/CardBacks-CLASSIC-0.png",
                                                 "Atlases/Backgrounds-GREEN-0.png"}));

    handler.ApplyCardFace(CardFaceType::VINTAGE);
    handler.ApplyCardBack(CardBackType::FLOWERS);
    handler.ApplyBackground(BackgroundType::ANIMATED_DEEP_SPACE);
    const Shown again = shown();
    EXPECT_EQ(ace.Face()->GetSprite()->Name(), "ACE SPADES");
    EXPECT_EQ(ace.Face()->GetSprite()->GetTexture()->Name(), "Atlases/CardFaces-VINTAGE-0.png");
    EXPECT_FALSE(again.face.expired());
    EXPECT_FALSE(again.sky.expired());
    EXPECT_TRUE(handler.AnimatedSkybox()->Enabled());
  }
}

// One face theme whose pictures carry other names than their cards'.
ThemeStyles MisnamedFaces() {
  ThemeStyles styles;
  CardFaceStyle faces{.Type = CardFaceType::CLASSIC};
  for (int i = 0; i < 52; ++i) {
    const std::vector<std::uint8_t> pixel{static_cast<std::uint8_t>(i), 0, 0, 255};
    faces.CardFaceSpriteSheet.push_back(engine::SpriteLibrary::Add("sheet " + std::to_string(i), 1, 1, pixel));
  }
  styles.cardFaceStyles.push_back(std::move(faces));
  styles.cardBackStyles.push_back({.Type = CardBackType::CLASSIC});
  styles.backgroundStyles.push_back({.Type = BackgroundType::DEFAULT});
  return styles;
}

TEST_F(ThemeHandlerTest, FacePicturesAreNamedSuitBySuitAfterTheirPlaceInTheSheet) {
  SettingsTableFixture fixture(MisnamedFaces());
  fixture.handler->ApplyCardFace(CardFaceType::CLASSIC);
  struct Place {
    const char* card;
    int index;
  };
  for (const Place& place : {Place{"ACE SPADES", 0}, Place{"KING SPADES", 12}, Place{"QUEEN HEARTS", 24},
                             Place{"ACE CLUBS", 26}, Place{"KING DIAMONDS", 51}}) {
    const engine::SpritePtr& face = fixture.CardNamed(place.card).Face()->GetSprite();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->Name(), place.card);
    EXPECT_EQ(face->Rect(), engine::SpriteLibrary::Load("sheet " + std::to_string(place.index))->Rect()) << place.card;
    EXPECT_EQ(fixture.handler->GetCardFaceStyle(0).CardFaceSpriteSheet[static_cast<std::size_t>(place.index)], face);
  }
}

}  // namespace
}  // namespace settings_test
