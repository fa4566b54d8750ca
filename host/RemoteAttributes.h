// Values configured on the maker's servers, read through the host as text.
// A missing key, a null key or a text that does not parse gives none; the
// caller applies its default.
//   integers: 32-bit signed decimal, blanks around and a leading sign allowed
//   booleans: "true" / "false" in any letter case, blanks around allowed
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Pravik::Relvane {

class RemoteAttributes {
 public:
  virtual ~RemoteAttributes() = default;

  std::optional<std::string> getStringValue(const std::optional<std::string>& key);
  std::optional<std::int32_t> getIntValue(const std::optional<std::string>& key);
  std::optional<bool> getBooleanValue(const std::optional<std::string>& key);

  static std::optional<std::int32_t> ParseInt(std::string_view text);
  static std::optional<bool> ParseBoolean(std::string_view text);

 protected:
  // The host's text for the key, or none when it has no such attribute.
  virtual std::optional<std::string> ReadHostString(const std::string& key) = 0;
};

}  // namespace Pravik::Relvane
