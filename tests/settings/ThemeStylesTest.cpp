// The style arrays built from the generated art: every enumeration value has
// its style at its index, with the pictures, colours and sky the art database
// names, read only when asked for and let go again; a database that leaves
// types out still gives every type a style.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "game/Card.h"
#include "game/CardTypes.h"
#include "settings/ThemeStyles.h"
#include "tests/settings/SettingsTestSupport.h"

namespace settings_test {
namespace {

using namespace klondike;

TEST(ThemeStylesTest, EveryTypeHasItsStyleAtItsIndexWithTheGeneratedArt) {
  ThemeStyles styles = ThemeStyles::Load();
  ASSERT_EQ(styles.cardFaceStyles.size(), 4u);
  ASSERT_EQ(styles.cardBackStyles.size(), 7u);
  ASSERT_EQ(styles.backgroundStyles.size(), 9u);
  engine::SpritePtr classicAce;
  for (int i = 0; i < 4; ++i) {
    const CardFaceStyle& style = styles.cardFaceStyles[static_cast<std::size_t>(i)];
    EXPECT_EQ(style.Type, static_cast<CardFaceType>(i));
    EXPECT_TRUE(style.CardFaceSpriteSheet.empty()) << "loaded when first used";
    const std::vector<engine::SpritePtr> sheet = ThemeStyles::LoadCardFaceSpriteSheet(style.Folder);
    ASSERT_EQ(sheet.size(), 52u);
    for (int k = 0; k < 52; ++k) {
      const engine::SpritePtr& face = sheet[static_cast<std::size_t>(k)];
      ASSERT_NE(face, nullptr) << i << " " << k;
      EXPECT_EQ(face->Name(),
                Card::FormatCardLabel(static_cast<CardValue>(k % 13 + 1), static_cast<CardSuit>(k / 13 + 1)));
    }
    // Themes differ: the same card shows another picture in each.
    if (i == 0) classicAce = sheet[0];
    if (i > 0) {
      EXPECT_NE(sheet[0], classicAce);
    }
  }
  for (int i = 0; i < 7; ++i) {
    CardBackStyle& style = styles.cardBackStyles[static_cast<std::size_t>(i)];
    EXPECT_EQ(style.Type, static_cast<CardBackType>(i));
    EXPECT_EQ(style.CardBack, nullptr) << "loaded when first used";
    ThemeStyles::LoadPictures(style);
    EXPECT_NE(style.CardBack, nullptr);
  }

  const auto database = nlohmann::json::parse(*engine::Resources::LoadText(ThemeStyles::RESOURCE_PATH));
  for (const auto& entry : database["backgrounds"]) {
    const int type = entry["Type"].get<int>();
    SCOPED_TRACE(type);
    BackgroundStyle& style = styles.backgroundStyles.at(static_cast<std::size_t>(type));
    EXPECT_EQ(style.Type, static_cast<BackgroundType>(type));
    EXPECT_EQ(style.BackgroundPattern, nullptr) << "loaded when first used";
    ThemeStyles::LoadPictures(style);
    EXPECT_NE(engine::SpriteLibrary::Load(style.PreviewPath), nullptr);
    EXPECT_NE(style.BackgroundPattern, nullptr);
    const auto colour = entry["SkyboxColor"].get<std::vector<float>>();
    EXPECT_EQ(style.SkyboxColor, glm::vec4(colour[0], colour[1], colour[2], colour[3]));
    // Only the animated background has a sky, with its picture.
    const bool animated = type == static_cast<int>(BackgroundType::ANIMATED_DEEP_SPACE);
    ASSERT_EQ(style.SkyboxMaterial != nullptr, animated);
    if (animated) {
      EXPECT_EQ(style.SkyboxMaterial->Kind(), engine::ShaderKind::Sky);
      EXPECT_NE(style.SkyboxMaterial->MainTexture(), nullptr);
    }
  }
}

TEST(ThemeStylesTest, PicturesLetGoAreReadAgainAndPicturesGivenWithoutAPathStay) {
  ThemeStyles styles = ThemeStyles::Load();
  CardFaceStyle& faces = styles.cardFaceStyles[1];
  BackgroundStyle& space = styles.backgroundStyles[static_cast<std::size_t>(BackgroundType::ANIMATED_DEEP_SPACE)];
  ThemeStyles::LoadPictures(faces);
  ThemeStyles::LoadPictures(space);
  ASSERT_EQ(faces.CardFaceSpriteSheet.size(), 52u);
  ASSERT_NE(space.SkyboxMaterial, nullptr);
  const std::weak_ptr<engine::Texture> page = faces.CardFaceSpriteSheet.front()->GetTexture();
  const std::weak_ptr<engine::Texture> sky = space.SkyboxMaterial->MainTexture()->GetTexture();

  ThemeStyles::ReleasePictures(faces);
  ThemeStyles::ReleasePictures(space);
  EXPECT_TRUE(faces.CardFaceSpriteSheet.empty());
  EXPECT_EQ(space.BackgroundPattern, nullptr);
  EXPECT_EQ(space.SkyboxMaterial, nullptr);
  EXPECT_TRUE(page.expired()) << "the face theme's page is freed with its last sprite";
  EXPECT_TRUE(sky.expired());

  ThemeStyles::LoadPictures(faces);
  ThemeStyles::LoadPictures(space);
  ASSERT_EQ(faces.CardFaceSpriteSheet.size(), 52u);
  EXPECT_EQ(faces.CardFaceSpriteSheet.front()->Name(), "ACE SPADES");
  EXPECT_FALSE(faces.CardFaceSpriteSheet.front()->GetTexture()->IsWanted()) << "read again only once shown";
  ASSERT_NE(space.SkyboxMaterial, nullptr);
  EXPECT_NE(space.SkyboxMaterial->MainTexture(), nullptr);

  // A picture made in code has no file to be read again from.
  CardBackStyle made{.CardBack = engine::SpriteLibrary::Add("made back", 1, 1, {0, 0, 0, 255})};
  ThemeStyles::ReleasePictures(made);
  EXPECT_NE(made.CardBack, nullptr);
}

TEST(ThemeStylesTest, TypesTheDatabaseLeavesOutStillHaveAStyleWithoutPictures) {
  ScopedLogCapture log;
  ThemeStyles styles = ThemeStyles::FromText(R"({
    "cardFaces": [{"Type": 0, "Folder": "Sprites/CardFaces/CLASSIC"}],
    "cardBacks": [{"Type": 3, "CardBack": "Sprites/CardBacks/FLOWERS"}],
    "backgrounds": [{"Type": 0, "BackgroundPattern": "Sprites/Backgrounds/DEFAULT/pattern",
                     "SkyboxColor": [0.1, 0.2, 0.3, 1.0]}]})");
  ASSERT_EQ(styles.cardFaceStyles.size(), 4u);
  ASSERT_EQ(styles.cardBackStyles.size(), 7u);
  ASSERT_EQ(styles.backgroundStyles.size(), 9u);
  EXPECT_EQ(styles.cardFaceStyles[0].Folder, "Sprites/CardFaces/CLASSIC");
  EXPECT_EQ(styles.cardFaceStyles[2].Type, CardFaceType::BOLD);
  EXPECT_TRUE(styles.cardFaceStyles[2].Folder.empty());
  ThemeStyles::LoadPictures(styles.cardBackStyles[3]);
  ThemeStyles::LoadPictures(styles.cardBackStyles[0]);
  ThemeStyles::LoadPictures(styles.backgroundStyles[8]);
  EXPECT_NE(styles.cardBackStyles[3].CardBack, nullptr);
  EXPECT_EQ(styles.cardBackStyles[0].CardBack, nullptr);
  EXPECT_EQ(styles.backgroundStyles[0].SkyboxColor, glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));
  EXPECT_EQ(styles.backgroundStyles[8].Type, BackgroundType::ANIMATED_DEEP_SPACE);
  EXPECT_EQ(styles.backgroundStyles[8].SkyboxMaterial, nullptr);
  // One error per missing face (3), back (6) and background (8).
  EXPECT_EQ(log.errors.size(), 17u);

  ScopedLogCapture damaged;
  const ThemeStyles fallback = ThemeStyles::FromText("{\"cardFaces\": [");
  EXPECT_EQ(fallback.backgroundStyles.size(), 9u);
  EXPECT_EQ(fallback.backgroundStyles[3].Type, BackgroundType::GREEN);
  EXPECT_FALSE(damaged.errors.empty());
}

}  // namespace
}  // namespace settings_test
