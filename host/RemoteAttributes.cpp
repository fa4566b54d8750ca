#include "host/RemoteAttributes.h"

#include <cctype>
#include <limits>

namespace Pravik::Relvane {
namespace {

std::string_view TrimBlanks(std::string_view text) {
  auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> RemoteAttributes::getStringValue(const std::optional<std::string>& key) {
  if (!key) return std::nullopt;
  return ReadHostString(*key);
}

std::optional<std::int32_t> RemoteAttributes::getIntValue(const std::optional<std::string>& key) {
  auto text = getStringValue(key);
  if (!text) return std::nullopt;
  return ParseInt(*text);
}

std::optional<bool> RemoteAttributes::getBooleanValue(const std::optional<std::string>& key) {
  auto text = getStringValue(key);
  if (!text) return std::nullopt;
  return ParseBoolean(*text);
}

std::optional<std::int32_t> RemoteAttributes::ParseInt(std::string_view text) {
  text = TrimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  std::int64_t magnitude = 0;
  for (char c : text) {
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<std::int32_t>::max() || value < std::numeric_limits<std::int32_t>::min()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

std::optional<bool> RemoteAttributes::ParseBoolean(std::string_view text) {
  text = TrimBlanks(text);
  if (EqualsIgnoringCase(text, "true")) return true;
  if (EqualsIgnoringCase(text, "false")) return false;
  return std::nullopt;
}

}  // namespace Pravik::Relvane
