// The main screen's and the splash's art set-up, read from the art database
// ("Databases/ThemeArt", its "mainScreen" part): the day and night tints of
// the city, the city pictures, the maker's logo and the game's logo per
// language (English first, the fallback). A missing or unreadable database
// gives these defaults, which name the generated pictures.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/SystemLanguage.h"
#include "settings/LanguageResourcePath.h"

namespace klondike {

struct MainScreenArt {
  glm::vec4 morningThemeColor{0.612f, 0.796f, 0.941f, 1.0f};
  glm::vec4 nightThemeColor{0.153f, 0.2f, 0.369f, 1.0f};
  std::string screenBackground = "Sprites/City/backdrop";
  std::string cityNightWindows = "Sprites/City/night_windows";
  std::string makerLogo = "Sprites/Logos/Maker";
  std::vector<LanguageResourcePath> logoResources{{engine::SystemLanguage::English, "Sprites/Logos/Game/English"}};

  static constexpr const char* RESOURCE = "Databases/ThemeArt";
  static MainScreenArt Load();

  // The logo of the first entry for the language, else of the first for
  // English; none when the list has neither (logged).
  static std::optional<std::string> LogoPathFor(const std::vector<LanguageResourcePath>& logoResources,
                                                engine::SystemLanguage language);
};

}  // namespace klondike
