#include "host/desktop/DesktopHostSettings.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"

namespace Pravik::Relvane::Desktop {
namespace {

using nlohmann::json;

std::string AttributeText(const json& value) {
  if (value.is_string()) return value.get<std::string>();
  return value.dump();
}

}  // namespace

std::filesystem::path DesktopHostSettings::SettingsFile() { return engine::DataFolder::Path() / "host_settings.json"; }

std::filesystem::path DesktopHostSettings::TriggerFile() { return engine::DataFolder::Path() / "host_triggers.jsonl"; }

DesktopHostSettings DesktopHostSettings::Load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str());
}

DesktopHostSettings DesktopHostSettings::Parse(const std::string& text) {
  DesktopHostSettings settings;
  json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.is_object()) {
    engine::Log::Warning("Desktop host settings are not a JSON object; using the defaults");
    return settings;
  }
  try {
    if (auto it = root.find("remoteAttributes"); it != root.end() && it->is_object()) {
      for (const auto& [key, value] : it->items()) settings.remoteAttributes[key] = AttributeText(value);
    }
    settings.privacyCenterAvailable = root.value("privacyCenterAvailable", settings.privacyCenterAvailable);
    settings.privacyCenterPresents = root.value("privacyCenterPresents", settings.privacyCenterPresents);
    settings.initializationDelay = root.value("initializationDelay", settings.initializationDelay);
    if (auto it = root.find("script"); it != root.end() && it->is_array()) {
      for (const json& entry : *it) {
        if (!entry.is_object() || !entry.contains("event") || !entry["event"].is_string()) {
          engine::Log::Warning("Desktop host script entry without an event name skipped: ", entry.dump());
          continue;
        }
        ScriptedHostEvent event{.at = entry.value("at", 0.0), .type = entry["event"].get<std::string>()};
        if (auto attributes = entry.find("attributes"); attributes != entry.end() && !attributes->is_null()) {
          event.attributes = AttributeText(*attributes);
        }
        settings.script.push_back(std::move(event));
      }
      std::stable_sort(settings.script.begin(), settings.script.end(),
                       [](const ScriptedHostEvent& a, const ScriptedHostEvent& b) { return a.at < b.at; });
    }
  } catch (const json::exception& error) {
    engine::Log::Warning("Desktop host settings unreadable (", error.what(), "); using the defaults");
    return DesktopHostSettings{};
  }
  return settings;
}

}  // namespace Pravik::Relvane::Desktop
