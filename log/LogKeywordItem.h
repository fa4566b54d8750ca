// A keyword with its display colour, kept for editing tools; nothing in the
// game reads it.
#pragma once

#include <string>

#include <glm/vec4.hpp>

namespace LoggerPlugin {

struct LogKeywordItem {
  std::string Keyword;
  glm::vec4 Color{1.0f};
};

}  // namespace LoggerPlugin
