// Which implementation of the bridge's abstract classes the process uses. The
// desktop host is the default; the Android start-up installs the Java host
// (host/android/AndroidHost.h) before the bridge is first used.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Pravik::Relvane {
class Relvane;
class EventDispatcher;
class RVLogger;
}  // namespace Pravik::Relvane

namespace Pravik::Relvane::Internal {

struct HostPlatform {
  std::function<std::unique_ptr<Relvane>()> createRelvane;
  std::function<std::unique_ptr<EventDispatcher>()> createEventDispatcher;
  std::function<std::shared_ptr<RVLogger>(const std::string& loggerName, const std::string& className)> createLogger;

  static const HostPlatform& Current();
  static void Install(HostPlatform platform);
  static HostPlatform Desktop();
};

}  // namespace Pravik::Relvane::Internal
