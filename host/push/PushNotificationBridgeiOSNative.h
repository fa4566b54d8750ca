// The binding to the iOS native side of push notifications: the payload of
// the notification that opened the app. Nothing on Android or a computer.
#pragma once

#include <optional>
#include <string>

namespace klondike {

struct PushNotificationBridgeiOSNative {
  static std::optional<std::string> BindGetPushNotificationData();
};

}  // namespace klondike
