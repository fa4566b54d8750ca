// The built asset folder holds every picture the game loads by path, at the size the
// manifest gives, and each card-face theme is a sheet of the 52 cards named as the deck
// names them, suit by suit (spades, hearts, clubs, diamonds), ace to king.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/tools/AssetFiles.h"

namespace {

using assets_test::AssetDir;
using assets_test::Manifest;
using assets_test::ReadPngSize;

// The deck's own naming of its cards, in sheet order.
std::vector<std::string> CardNamesInSheetOrder() {
  const char* values[] = {"ACE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN",
                          "EIGHT", "NINE", "TEN", "JACK", "QUEEN", "KING"};
  const char* suits[] = {"SPADES", "HEARTS", "CLUBS", "DIAMONDS"};
  std::vector<std::string> names;
  for (const char* suit : suits) {
    for (const char* value : values) names.push_back(std::string(value) + " " + suit);
  }
  return names;
}

TEST(AssetPictures, ManifestListsTheFourFaceThemesInTheDeckOrder) {
  auto manifest = Manifest();
  ASSERT_TRUE(manifest.is_object()) << "tools/asset_manifest.json is missing or not JSON";
  const auto& faces = manifest.at("cardFaces");
  EXPECT_EQ(faces.at("themes").get<std::vector<std::string>>(),
            (std::vector<std::string>{"CLASSIC", "VINTAGE", "BOLD", "TOLVANA"}));
  std::vector<std::string> fromManifest;
  for (const auto& suit : faces.at("suits")) {
    for (const auto& value : faces.at("values")) {
      fromManifest.push_back(value.get<std::string>() + " " + suit.get<std::string>());
    }
  }
  EXPECT_EQ(fromManifest, CardNamesInSheetOrder());
  EXPECT_EQ(fromManifest.front(), "ACE SPADES");
  EXPECT_EQ(fromManifest.back(), "KING DIAMONDS");
}

TEST(AssetPictures, EveryFaceSheetHoldsExactlyTheFiftyTwoCardsAtCardSize) {
  auto manifest = Manifest();
  ASSERT_TRUE(manifest.is_object());
  const auto& faces = manifest.at("cardFaces");
  const uint32_t w = faces.at("size")[0], h = faces.at("size")[1];
  const auto expected = CardNamesInSheetOrder();
  for (const auto& theme : faces.at("themes")) {
    SCOPED_TRACE(theme.get<std::string>());
    auto folder = AssetDir() / "Sprites/CardFaces" / theme.get<std::string>();
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() == ".png") found.insert(entry.path().stem().string());
    }
    EXPECT_EQ(found, std::set<std::string>(expected.begin(), expected.end()));
    for (const auto& name : expected) {
      auto size = ReadPngSize(folder / (name + ".png"));
      ASSERT_TRUE(size.has_value()) << name << " is missing or not a PNG";
      EXPECT_EQ(size->width, w) << name;
      EXPECT_EQ(size->height, h) << name;
    }
  }
}

TEST(AssetPictures, EveryListedPictureExistsWithItsSize) {
  auto manifest = Manifest();
  ASSERT_TRUE(manifest.is_object());
  const auto& pictures = manifest.at("pictures");
  ASSERT_FALSE(pictures.empty());
  for (const auto& picture : pictures) {
    std::string path = picture.at("path");
    auto size = ReadPngSize(AssetDir() / (path + ".png"));
    ASSERT_TRUE(size.has_value()) << path << " is missing or not a PNG";
    EXPECT_EQ(size->width, picture.at("size")[0].get<uint32_t>()) << path;
    EXPECT_EQ(size->height, picture.at("size")[1].get<uint32_t>()) << path;
  }
}

TEST(AssetPictures, PathsTheGameNamesDirectlyAreListed) {
  auto manifest = Manifest();
  ASSERT_TRUE(manifest.is_object());
  std::set<std::string> listed;
  for (const auto& picture : manifest.at("pictures")) listed.insert(picture.at("path").get<std::string>());
  const char* required[] = {"Sprites/spot_highlight", "Sprites/CardBacks/CLASSIC", "Sprites/CardBacks/PURPLE_WAVES",
                            "Sprites/CardBacks/DARK", "Sprites/CardBacks/FLOWERS",
                            "Sprites/CardBacks/PURPLE_POLYGONS", "Sprites/CardBacks/BLUE", "Sprites/CardBacks/BROWN",
                            "Textures/Sky/ANIMATED_DEEP_SPACE", "Sprites/Logos/Game/English", "Sprites/Logos/Maker",
                            "Sprites/City/backdrop", "Sprites/City/night_windows"};
  for (const char* path : required) EXPECT_TRUE(listed.count(path)) << path;
  const char* backgrounds[] = {"DEFAULT", "BLUE",  "LEATHER_BROWN", "GREEN", "MAGENTA",
                               "PURPLE",  "RED",   "BLACK",         "ANIMATED_DEEP_SPACE"};
  for (const char* type : backgrounds) {
    EXPECT_TRUE(listed.count(std::string("Sprites/Backgrounds/") + type + "/pattern")) << type;
    EXPECT_TRUE(listed.count(std::string("Sprites/Backgrounds/") + type + "/preview")) << type;
  }
}

TEST(AssetPictures, ContactSheetAndDataAssetsAreBuilt) {
  EXPECT_TRUE(ReadPngSize(AssetDir() / "contact_sheet.png").has_value());
  const auto manifest = Manifest();  // the loop walks into it: it must outlive the loop
  for (const auto& data : manifest.at("data")) {
    auto json = assets_test::ReadJson(AssetDir() / (data.at("path").get<std::string>() + ".json"));
    EXPECT_TRUE(json.is_object()) << data.at("path");
  }
}

}  // namespace
