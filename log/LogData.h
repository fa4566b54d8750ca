// The parts of one formatted log line; each may be absent. Tag fields hold a
// keyword's name ("PUSH_NOTIFICATION", see LogKeywordType).
#pragma once

#include <optional>
#include <string>

namespace LoggerPlugin {

struct LogData {
  std::optional<std::string> Context;
  std::optional<std::string> Feature;
  std::optional<std::string> Tool;
  std::optional<std::string> ScreenName;
  std::optional<std::string> Message;
};

}  // namespace LoggerPlugin
