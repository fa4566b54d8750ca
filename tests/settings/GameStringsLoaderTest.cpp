#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "SettingsTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "settings/GameStringsLoader.h"

using engine::SystemLanguage;
using klondike::GameStrings;
using klondike::GameStringsLoader;
using klondike::LanguageResourcePath;
using settings_test::Fixture;
using settings_test::ScopedAssets;
using settings_test::ScopedDevice;

namespace {

// The fixture's English texts: every field, each "EN <field name>", in declaration order.
nlohmann::ordered_json EnglishFixture() {
  std::ifstream in(Fixture("strings") + "/Strings/English.json");
  return nlohmann::ordered_json::parse(in);
}

class GameStringsLoaderTest : public ::testing::Test {
 protected:
  ScopedAssets assets_{Fixture("strings")};
};

TEST_F(GameStringsLoaderTest, EveryFieldIsReadFromItsKeyAndWrittenBackInDeclarationOrder) {
  const GameStrings strings = GameStringsLoader::ReadStrings(SystemLanguage::English);
  const nlohmann::ordered_json fixture = EnglishFixture();
  ASSERT_EQ(fixture.size(), 104u);
  EXPECT_EQ(nlohmann::ordered_json::parse(engine::ToJson(strings)), fixture);
  EXPECT_EQ(strings.AbreviatedScore, "EN AbreviatedScore");
  EXPECT_EQ(strings.SendSuggestionPopupEmailPlaceHolder, "EN SendSuggestionPopupEmailPlaceHolder");
  EXPECT_EQ(strings.SendSuggestionPopupSuggestionPlaceHolder, "EN SendSuggestionPopupSuggestionPlaceHolder");
}

TEST_F(GameStringsLoaderTest, ResourceThatMissesKeysLeavesOnlyThoseFieldsEmpty) {
  const GameStrings strings = GameStringsLoader::ReadStrings(SystemLanguage::German);
  GameStrings expected;
  expected.MoreGames = "Mehr Spiele";
  expected.Yes = "Ja";
  expected.SelectShareApp = "App zum Teilen wählen";
  EXPECT_EQ(strings, expected);  // not filled from English either
}

struct FallbackCase {
  SystemLanguage language;
  const char* why;
};

class GameStringsFallbackTest : public GameStringsLoaderTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(GameStringsFallbackTest, LanguageWithoutReadableTextsGetsEnglish) {
  EXPECT_EQ(GameStringsLoader::ReadStrings(GetParam().language),
            GameStringsLoader::ReadStrings(SystemLanguage::English))
      << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(Languages, GameStringsFallbackTest,
                         ::testing::Values(FallbackCase{SystemLanguage::ChineseSimplified, "no resource"},
                                           FallbackCase{SystemLanguage::Japanese, "no resource"},
                                           FallbackCase{SystemLanguage::Unknown, "no resource"},
                                           FallbackCase{SystemLanguage::French, "a number where a text belongs"}));

TEST_F(GameStringsLoaderTest, ResourcePathIsTheLanguagesNameInTheStringsFolder) {
  EXPECT_EQ(GameStringsLoader::ResourcePathFor(SystemLanguage::Portuguese),
            (LanguageResourcePath{SystemLanguage::Portuguese, "Strings/Portuguese"}));
  EXPECT_EQ(GameStringsLoader::ResourcePathFor(SystemLanguage::ChineseSimplified).ResourcePath,
            "Strings/ChineseSimplified");
  EXPECT_EQ(GameStringsLoader::ResourcePathFor(SystemLanguage::SerboCroatian).ResourcePath, "Strings/SerboCroatian");
}

TEST_F(GameStringsLoaderTest, LoaderInTheSceneLoadsTheDevicesLanguageForEveryReader) {
  ScopedDevice device({.language = SystemLanguage::German});
  engine::Scene scene;
  scene.CreateObject("GameStringsLoader").AddComponent<GameStringsLoader>();
  EXPECT_EQ(GameStringsLoader::GetGameStrings().MoreGames, "Mehr Spiele");

  GameStringsLoader::LoadLanguage(SystemLanguage::English);
  EXPECT_EQ(GameStringsLoader::GetGameStrings().MoreGames, "EN MoreGames");
}

TEST_F(GameStringsLoaderTest, OverriddenLanguageWinsOverTheDevices) {
  ScopedDevice device({.language = SystemLanguage::English});
  engine::DeviceInfo::OverrideLanguage(SystemLanguage::German);
  engine::Scene scene;
  scene.CreateObject("GameStringsLoader").AddComponent<GameStringsLoader>();
  EXPECT_EQ(GameStringsLoader::GetGameStrings().Yes, "Ja");
}

TEST(GameStringsLoaderWithoutEnglishTest, MissingEnglishIsReportedAndLeavesEveryTextEmpty) {
  ScopedAssets assets(Fixture("pellam"));  // a folder without texts
  settings_test::ScopedLogCapture log;
  EXPECT_EQ(GameStringsLoader::ReadStrings(SystemLanguage::German), GameStrings{});
  EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
