// Whether the browser believes it is online (navigator.onLine): false means
// surely offline, true that some network is there. The platform services own
// one (PlatformServices::Browser).
#pragma once

#include "engine/platform/NetworkReachability.h"

namespace engine {

class BrowserNetworkReachability final : public NetworkReachability {
 public:
  bool IsReachable() override;
};

}  // namespace engine
