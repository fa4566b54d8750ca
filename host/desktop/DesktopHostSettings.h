// How the desktop host behaves, read from "host_settings.json" in the data
// folder (all keys optional):
//   { "remoteAttributes": { "PRIVACY_POLICY_ENABLED": "false", "LIMIT": 42 },
//     "privacyCenterAvailable": true,      answer to the availability check
//     "privacyCenterPresents": true,       answer to showing the privacy centre
//     "initializationDelay": 0.5,          seconds from SetupPlugins to "initialised"
//     "script": [ { "at": 2.0, "event": "LumoraEvent_OnAdPresentation" },
//                 { "at": 3.5, "event": "BannerEvent_AdsResult", "attributes": { "isAdReady": true } } ] }
// Script times are real seconds since the host came up. A missing file gives
// these defaults; an unreadable one is reported in the log and gives them too.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Pravik::Relvane::Desktop {

struct ScriptedHostEvent {
  double at = 0.0;
  std::string type;
  std::optional<std::string> attributes;  // JSON object text
};

struct DesktopHostSettings {
  std::map<std::string, std::string> remoteAttributes;
  bool privacyCenterAvailable = true;
  bool privacyCenterPresents = true;
  float initializationDelay = 0.5f;
  std::vector<ScriptedHostEvent> script;

  static DesktopHostSettings Load(const std::filesystem::path& file);
  static DesktopHostSettings Parse(const std::string& text);

  static std::filesystem::path SettingsFile();
  // Where every trigger and posted event goes, one JSON object per line.
  static std::filesystem::path TriggerFile();
};

}  // namespace Pravik::Relvane::Desktop
