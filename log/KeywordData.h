// One keyword of the log's colour table: its display colour (red, green,
// blue, alpha) and the terminal escape that starts that colour.
#pragma once

#include <string>

#include <glm/vec4.hpp>

namespace LoggerPlugin {

struct KeywordData {
  std::string Keyword;
  glm::vec4 Color{1.0f};
  std::string AnsiColor;
};

}  // namespace LoggerPlugin
