// Names of the host's internal events; the game posts KoraAppReady once it is up.
#pragma once

namespace Pravik::Relvane {

struct RelvaneInternalEvent {
  static constexpr const char* AppConfigurationLoadSuccess = "RelvaneInternalEvent_AppConfigurationLoadSuccess";
  static constexpr const char* AppConfigurationLoadFailure = "RelvaneInternalEvent_AppConfigurationLoadFailure";
  static constexpr const char* AppConfigurationAvailable = "RelvaneInternalEvent_AppConfigurationAvailable";
  static constexpr const char* KoraAppReady = "RelvaneInternalEvent_KoraAppReady";
};

}  // namespace Pravik::Relvane
