// The host's verbose log, by tag and class name. GetLogger hands out the
// platform's logger (the host's Java logger on Android, the engine log on a
// computer). Verbose fills {0}, {1} ... placeholders from its arguments; with
// no arguments the text goes out unchanged, braces and all.
#pragma once

#include <memory>
#include <sstream>
#include <type_traits>
#include <string>
#include <string_view>
#include <vector>

namespace Pravik::Relvane {

class RVLogger {
 public:
  virtual ~RVLogger() = default;

  static std::shared_ptr<RVLogger> GetLogger(const std::string& loggerName, const std::string& className);

  template <class... Args>
  void Verbose(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
      WriteVerbose(std::string(format));
    } else {
      WriteVerbose(FormatComposite(format, {ToText(args)...}));
    }
  }

  // "{0}"-style composite formatting: "{{" and "}}" stand for single braces; a
  // placeholder without a matching argument is kept as written.
  static std::string FormatComposite(std::string_view format, const std::vector<std::string>& args);

 protected:
  virtual void WriteVerbose(const std::string& message) = 0;

 private:
  template <class T>
  static std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return value ? "True" : "False";
    } else {
      std::ostringstream out;
      out << value;
      return out.str();
    }
  }
};

}  // namespace Pravik::Relvane
