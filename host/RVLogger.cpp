#include "host/RVLogger.h"

#include "host/HostPlatform.h"

namespace Pravik::Relvane {

std::shared_ptr<RVLogger> RVLogger::GetLogger(const std::string& loggerName, const std::string& className) {
  return Internal::HostPlatform::Current().createLogger(loggerName, className);
}

std::string RVLogger::FormatComposite(std::string_view format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size());
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out.push_back(c);
      ++i;
      continue;
    }
    if (c == '{') {
      const std::size_t close = format.find('}', i);
      if (close != std::string_view::npos && close > i + 1) {
        std::string_view digits = format.substr(i + 1, close - i - 1);
        bool numeric = digits.find_first_not_of("0123456789") == std::string_view::npos && digits.size() < 9;
        if (numeric) {
          const std::size_t index = std::stoul(std::string(digits));
          if (index < args.size()) {
            out += args[index];
            i = close;
            continue;
          }
        }
      }
    }
    out.push_back(c);
  }
  return out;
}

}  // namespace Pravik::Relvane
