// The vocabulary of log tags; callers put a keyword's name into LogData.
#pragma once

#include <string_view>

namespace LoggerPlugin {

enum class LogKeywordType {
  ANALYTICS = 0,
  CONNECTION = 1,
  GAMEPLAY = 2,
  SINGLEPLAYER = 3,
  SETTINGS = 4,
  RATE_BOX = 5,
  SURVEY = 6,
  BOT_LUA = 7,
  DIALOG = 8,
  PUSH_NOTIFICATION = 9,
  RELVANE = 10,
};

std::string_view LogKeywordTypeName(LogKeywordType type);

}  // namespace LoggerPlugin
