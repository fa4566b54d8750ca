// The keyword colour table, a data asset ("LogKeywords", JSON):
//   { "Keywords": [ { "Keyword": "ANALYTICS", "Color": { "r": 0.3, "g": 0.8, "b": 1, "a": 1 },
//                     "AnsiColor": "\u001b[36m" }, ... ] }
// A missing or unreadable asset gives an empty table (lines go uncoloured).
#pragma once

#include <string>
#include <vector>

#include "log/KeywordData.h"

namespace LoggerPlugin {

struct LogKeywords {
  static constexpr const char* ASSET = "LogKeywords";

  std::vector<KeywordData> Keywords;

  static LogKeywords Load();
  static LogKeywords Parse(const std::string& text);
};

}  // namespace LoggerPlugin
