#include "log/LogKeywords.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace LoggerPlugin {

LogKeywords LogKeywords::Load() {
  auto text = engine::Resources::LoadText(ASSET);
  if (!text) {
    engine::Log::Warning("The log keyword table \"", ASSET, "\" is missing; log lines stay uncoloured");
    return {};
  }
  return Parse(*text);
}

LogKeywords LogKeywords::Parse(const std::string& text) {
  using nlohmann::json;
  LogKeywords table;
  json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.is_object() || !root.contains("Keywords") || !root["Keywords"].is_array()) {
    engine::Log::Warning("The log keyword table is not readable; log lines stay uncoloured");
    return table;
  }
  for (const json& entry : root["Keywords"]) {
    if (!entry.is_object() || !entry.contains("Keyword") || !entry["Keyword"].is_string()) continue;
    KeywordData keyword;
    keyword.Keyword = entry["Keyword"].get<std::string>();
    if (auto color = entry.find("Color"); color != entry.end() && color->is_object()) {
      auto channel = [&](const char* name, float fallback) {
        auto it = color->find(name);
        return it != color->end() && it->is_number() ? it->get<float>() : fallback;
      };
      keyword.Color = {channel("r", 1.0f), channel("g", 1.0f), channel("b", 1.0f), channel("a", 1.0f)};
    }
    if (auto ansi = entry.find("AnsiColor"); ansi != entry.end() && ansi->is_string()) {
      keyword.AnsiColor = ansi->get<std::string>();
    }
    table.Keywords.push_back(std::move(keyword));
  }
  return table;
}

}  // namespace LoggerPlugin
