// Sharing in a browser: the phone's share sheet where the browser has one
// (navigator.share), else the text goes to the clipboard. The platform
// services own one (PlatformServices::Browser).
#pragma once

#include "engine/platform/ShareSheet.h"

namespace engine {

class BrowserShareSheet final : public ShareSheet {
 public:
  // True once the browser took the text; the player may still cancel its sheet.
  bool Share(const ShareContent& content) override;
};

}  // namespace engine
