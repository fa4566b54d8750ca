// Keys of the remote attributes the game reads.
#pragma once

namespace klondike {

struct RemoteAttributesKeys {
  // Boolean; the settings screen shows the privacy-policy entry unless it is false.
  static constexpr const char* PRIVACY_POLICY_ENABLED = "PRIVACY_POLICY_ENABLED";
};

}  // namespace klondike
