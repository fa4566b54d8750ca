#include "host/push/PushNotificationBridgeiOSNative.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#if defined(__APPLE__) && TARGET_OS_IPHONE
// Provided by the iOS app's native part.
extern "C" const char* GetPushNotificationData();
#endif

namespace klondike {

std::optional<std::string> PushNotificationBridgeiOSNative::BindGetPushNotificationData() {
#if defined(__APPLE__) && TARGET_OS_IPHONE
  const char* data = GetPushNotificationData();
  if (!data) return std::nullopt;
  return std::string(data);
#else
  return std::nullopt;
#endif
}

}  // namespace klondike
