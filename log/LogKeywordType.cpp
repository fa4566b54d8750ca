#include "log/LogKeywordType.h"

namespace LoggerPlugin {

std::string_view LogKeywordTypeName(LogKeywordType type) {
  switch (type) {
    case LogKeywordType::ANALYTICS: return "ANALYTICS";
    case LogKeywordType::CONNECTION: return "CONNECTION";
    case LogKeywordType::GAMEPLAY: return "GAMEPLAY";
    case LogKeywordType::SINGLEPLAYER: return "SINGLEPLAYER";
    case LogKeywordType::SETTINGS: return "SETTINGS";
    case LogKeywordType::RATE_BOX: return "RATE_BOX";
    case LogKeywordType::SURVEY: return "SURVEY";
    case LogKeywordType::BOT_LUA: return "BOT_LUA";
    case LogKeywordType::DIALOG: return "DIALOG";
    case LogKeywordType::PUSH_NOTIFICATION: return "PUSH_NOTIFICATION";
    case LogKeywordType::RELVANE: return "RELVANE";
  }
  return {};
}

}  // namespace LoggerPlugin
