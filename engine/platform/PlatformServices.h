// The platform services the screens call, made once by the composition root
// and passed down by reference: the in-app browser, the share sheet, quitting,
// crash reporting for errors escaping UI handlers, and network reachability.
// Desktop() builds the computer's, Browser() the browser build's; the Android build makes its own
// (engine/platform/android/AndroidPlatformServices.h).
#pragma once

#include <memory>

#include "engine/platform/CrashReporter.h"
#include "engine/platform/InAppBrowser.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/ProcessLauncher.h"
#include "engine/platform/QuitService.h"
#include "engine/platform/ShareSheet.h"

namespace engine {

struct PlatformServices {
  std::unique_ptr<ProcessLauncher> launcher;  // what the browser starts programs with (desktop)
  std::unique_ptr<InAppBrowser> browser;
  std::unique_ptr<ShareSheet> share;
  std::unique_ptr<QuitService> quit;
  std::unique_ptr<CrashReporter> crashReporter;
  std::unique_ptr<NetworkReachability> reachability;

  static PlatformServices Desktop();
  // The browser build's (engine/platform/web/BrowserPlatformServices.cpp).
  static PlatformServices Browser();
  // The browser's in the browser build, else the computer's: what a scene
  // that runs on both takes.
  static PlatformServices ForThisBuild();
};

}  // namespace engine
