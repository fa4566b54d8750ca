// PlatformServices::Browser: the platform services of the browser build.
#include "engine/platform/PlatformServices.h"
#include "engine/platform/web/BrowserInAppBrowser.h"
#include "engine/platform/web/BrowserNetworkReachability.h"
#include "engine/platform/web/BrowserShareSheet.h"

namespace engine {

PlatformServices PlatformServices::Browser() {
  PlatformServices services;
  // A page starts no programs.
  services.browser = std::make_unique<BrowserInAppBrowser>();
  services.share = std::make_unique<BrowserShareSheet>();
  // Quitting stops the frame loop; the page then leaves or says the game is closed.
  services.quit = std::make_unique<DesktopQuitService>();
  services.crashReporter = std::make_unique<LogCrashReporter>();
  services.reachability = std::make_unique<BrowserNetworkReachability>();
  return services;
}

}  // namespace engine
