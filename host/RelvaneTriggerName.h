// Host trigger names outside analytics.
#pragma once

namespace klondike {

struct RelvaneTriggerName {
  static constexpr const char* RELVANE_CHECK_REMOTE_ATTRIBUTES_AVAILABLE = "RelvaneCheckRemoteAttributesAvailable";
  static constexpr const char* LUMORA_INITIALIZE = "Lumora_Initialize";
  static constexpr const char* LUMORA_DESTROY = "Lumora_Destroy";
};

}  // namespace klondike
