// The theme data asset describes one style per enumeration value, at the index of its value,
// and every picture it names is in the asset folder.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/tools/AssetFiles.h"

namespace {

using assets_test::AssetDir;

nlohmann::json ThemeArt() { return assets_test::ReadJson(AssetDir() / "Databases/ThemeArt.json"); }

bool Exists(const std::string& path) {
  for (const char* ext : {".png", ".wav", ".ogg", ".json"}) {
    if (std::filesystem::exists(AssetDir() / (path + ext))) return true;
  }
  return false;
}

struct StyleCase {
  const char* list;
  std::vector<std::string> names;
};

class ThemeStyles : public testing::TestWithParam<StyleCase> {};

TEST_P(ThemeStyles, HoldOneStylePerValueAtItsIndex) {
  auto art = ThemeArt();
  ASSERT_TRUE(art.is_object());
  const auto& styles = art.at(GetParam().list);
  ASSERT_EQ(styles.size(), GetParam().names.size());
  for (size_t i = 0; i < styles.size(); ++i) {
    EXPECT_EQ(styles[i].at("Type").get<size_t>(), i);
    EXPECT_EQ(styles[i].at("Name").get<std::string>(), GetParam().names[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    AllThemes, ThemeStyles,
    testing::Values(StyleCase{"cardFaces", {"CLASSIC", "VINTAGE", "BOLD", "TOLVANA"}},
                    StyleCase{"cardBacks", {"CLASSIC", "PURPLE_WAVES", "DARK", "FLOWERS", "PURPLE_POLYGONS", "BLUE", "BROWN"}},
                    StyleCase{"backgrounds",
                              {"DEFAULT", "BLUE", "LEATHER_BROWN", "GREEN", "MAGENTA", "PURPLE", "RED", "BLACK",
                               "ANIMATED_DEEP_SPACE"}}));

TEST(ThemeArt, EveryNamedResourceExists) {
  auto art = ThemeArt();
  ASSERT_TRUE(art.is_object());
  int checked = 0;
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
    if (node.is_string()) {
      std::string s = node;
      if (s.starts_with("Sprites/") || s.starts_with("Textures/") || s.starts_with("Audio/")) {
        ++checked;
        EXPECT_TRUE(Exists(s) || std::filesystem::is_directory(AssetDir() / s)) << s;
      }
    }
    for (const auto& child : node) {
      if (node.is_structured()) walk(child);
    }
  };
  walk(art);
  EXPECT_GT(checked, 0);
}

TEST(ThemeArt, OnlyDeepSpaceHasASkyAndCameraColoursAreOpaqueColours) {
  auto art = ThemeArt();
  ASSERT_TRUE(art.is_object());
  for (const auto& bg : art.at("backgrounds")) {
    SCOPED_TRACE(bg.at("Name").get<std::string>());
    bool deepSpace = bg.at("Name") == "ANIMATED_DEEP_SPACE";
    EXPECT_EQ(!bg.at("SkyboxMaterial").get<std::string>().empty(), deepSpace);
    const auto& c = bg.at("SkyboxColor");
    ASSERT_EQ(c.size(), 4u);
    for (const auto& v : c) {
      EXPECT_GE(v.get<double>(), 0.0);
      EXPECT_LE(v.get<double>(), 1.0);
    }
    EXPECT_EQ(c[3].get<double>(), 1.0);
  }
}

TEST(ThemeArt, LogoListStartsWithEnglishAndNamesEachLanguageOnce) {
  auto art = ThemeArt();
  ASSERT_TRUE(art.is_object());
  const auto& logos = art.at("mainScreen").at("logoResources");
  ASSERT_FALSE(logos.empty());
  EXPECT_EQ(logos[0].at("Name"), "English");
  EXPECT_EQ(logos[0].at("Language"), 10);
  std::set<int> seen;
  for (const auto& logo : logos) {
    EXPECT_TRUE(seen.insert(logo.at("Language").get<int>()).second) << logo.at("Name");
    EXPECT_TRUE(Exists(logo.at("ResourcePath").get<std::string>())) << logo.at("Name");
  }
}

TEST(ThemeArt, FaceOrderMatchesTheManifestSheet) {
  auto art = ThemeArt();
  auto manifest = assets_test::Manifest();
  ASSERT_TRUE(art.is_object() && manifest.is_object());
  std::vector<std::string> order = art.at("cardFaceOrder");
  ASSERT_EQ(order.size(), 52u);
  size_t i = 0;
  for (const auto& suit : manifest.at("cardFaces").at("suits")) {
    for (const auto& value : manifest.at("cardFaces").at("values")) {
      EXPECT_EQ(order[i++], value.get<std::string>() + " " + suit.get<std::string>());
    }
  }
}

}  // namespace
