#include "host/HostPlatform.h"

#include "host/desktop/EventDispatcherDesktop.h"
#include "host/desktop/LoggerDesktop.h"
#include "host/desktop/RelvaneDesktopAPI.h"

namespace Pravik::Relvane::Internal {

HostPlatform HostPlatform::Desktop() {
  return HostPlatform{
      .createRelvane = [] { return std::make_unique<::Pravik::Relvane::Desktop::RelvaneDesktopAPI>(); },
      .createEventDispatcher = [] { return std::make_unique<::Pravik::Relvane::Desktop::EventDispatcherDesktop>(); },
      .createLogger =
          [](const std::string& loggerName, const std::string& className) {
            return std::make_shared<::Pravik::Relvane::Desktop::LoggerDesktop>(loggerName, className);
          },
  };
}

}  // namespace Pravik::Relvane::Internal
