// The in-app browser in a browser: the page opens a new tab with the address,
// or with one of the game's own pages read from the page's file system. The
// platform services own one (PlatformServices::Browser).
#pragma once

#include "engine/platform/InAppBrowser.h"

namespace engine {

class BrowserInAppBrowser final : public InAppBrowser {
 public:
  bool OpenAddress(const std::string& url, const WebPageDisplay& display = {}) override;
  bool OpenLocalFile(const std::string& assetPath, const WebPageDisplay& display = {}) override;
};

}  // namespace engine
