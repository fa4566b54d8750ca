#include "screens/main/MainScreenArt.h"

#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/resources/Resources.h"

namespace klondike {
namespace stored {

// The database's own shape; only the keys read here.
struct LogoEntry {
  engine::SystemLanguage Language = engine::SystemLanguage::Unknown;
  std::string ResourcePath;
};
JSON_RECORD(LogoEntry, Language, ResourcePath)

struct MainScreen {
  std::vector<float> morningThemeColor;
  std::vector<float> nightThemeColor;
  std::string screenBackground;
  std::string cityNightWindows;
  std::string makerLogo;
  std::vector<LogoEntry> logoResources;
};
JSON_RECORD(MainScreen, morningThemeColor, nightThemeColor, screenBackground, cityNightWindows, makerLogo,
            logoResources)

struct ThemeArt {
  MainScreen mainScreen;
};
JSON_RECORD(ThemeArt, mainScreen)

}  // namespace stored

namespace {

void TakeColor(const std::vector<float>& stored, glm::vec4& color) {
  if (stored.size() == 4) color = {stored[0], stored[1], stored[2], stored[3]};
}

void TakeText(const std::string& stored, std::string& value) {
  if (!stored.empty()) value = stored;
}

}  // namespace

MainScreenArt MainScreenArt::Load() {
  MainScreenArt art;
  std::optional<std::string> text = engine::Resources::LoadText(RESOURCE);
  if (!text) {
    engine::Log::Warning("No art database ", RESOURCE, "; the main screen uses its default pictures");
    return art;
  }
  engine::JsonResult<stored::ThemeArt> read = engine::FromJson<stored::ThemeArt>(*text);
  if (!read.ok) {
    engine::Log::Warning("The art database ", RESOURCE, " does not read (", read.error,
                         "); the main screen uses its default pictures");
    return art;
  }
  const stored::MainScreen& main = read.value.mainScreen;
  TakeColor(main.morningThemeColor, art.morningThemeColor);
  TakeColor(main.nightThemeColor, art.nightThemeColor);
  TakeText(main.screenBackground, art.screenBackground);
  TakeText(main.cityNightWindows, art.cityNightWindows);
  TakeText(main.makerLogo, art.makerLogo);
  if (!main.logoResources.empty()) {
    art.logoResources.clear();
    for (const stored::LogoEntry& entry : main.logoResources) art.logoResources.push_back({entry.Language, entry.ResourcePath});
  }
  return art;
}

std::optional<std::string> MainScreenArt::LogoPathFor(const std::vector<LanguageResourcePath>& logoResources,
                                                      engine::SystemLanguage language) {
  for (engine::SystemLanguage wanted : {language, engine::SystemLanguage::English}) {
    for (const LanguageResourcePath& entry : logoResources) {
      if (entry.Language == wanted) return entry.ResourcePath;
    }
  }
  engine::Log::Error("The game's logo list has no entry for ", engine::SystemLanguageName(language),
                     " and none for English; no logo is shown");
  return std::nullopt;
}

}  // namespace klondike
