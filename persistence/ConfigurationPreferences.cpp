#include "persistence/ConfigurationPreferences.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"

namespace klondike {

namespace {

template <class E>
bool InRange(E value, int last) {
  int v = static_cast<int>(value);
  return v >= 0 && v <= last;
}

}  // namespace

Configuration ConfigurationPreferences::GetConfiguration() const {
  std::string text = engine::PlayerPrefs::GetString(CONFIGURATION, "");
  if (text.empty()) return Configuration{};
  auto result = engine::FromJson<Configuration>(text);
  if (!result.ok) {
    engine::Log::Warning("ConfigurationPreferences: the stored CONFIGURATION does not read (", result.error,
                         "); using the defaults");
    return Configuration{};
  }
  Configuration configuration = result.value;
  // A theme number that no theme has would index past the theme tables.
  if (!InRange(configuration.CardFaceType, 3) || !InRange(configuration.CardBackType, 6) ||
      !InRange(configuration.BackgroundType, 8)) {
    engine::Log::Warning(
        "ConfigurationPreferences: the stored CONFIGURATION names a theme that does not exist; "
        "using the default themes");
    Configuration defaults;
    if (!InRange(configuration.CardFaceType, 3)) configuration.CardFaceType = defaults.CardFaceType;
    if (!InRange(configuration.CardBackType, 6)) configuration.CardBackType = defaults.CardBackType;
    if (!InRange(configuration.BackgroundType, 8)) configuration.BackgroundType = defaults.BackgroundType;
  }
  return configuration;
}

void ConfigurationPreferences::SaveConfiguration(const Configuration& configuration) const {
  if (GetConfiguration() == configuration) return;
  engine::PlayerPrefs::SetString(CONFIGURATION, engine::ToJson(configuration));
  engine::PlayerPrefs::Flush();
}

}  // namespace klondike
