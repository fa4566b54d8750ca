#include "engine/platform/web/BrowserInAppBrowser.h"

#include <emscripten.h>

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {

namespace {

// A new tab that cannot reach back into the game's page. Called from a tap's
// frame, which still counts as the player's gesture for the pop-up blocker.
EM_JS(int, OpenTab, (const char* url), {
  var tab = window.open(UTF8ToString(url), "_blank");
  if (!tab) return 0;
  tab.opener = null;
  return 1;
});

EM_JS(int, OpenPage, (const char* bytes, int length, const char* type, const char* title), {
  var blob = new Blob([HEAPU8.slice(bytes, bytes + length)], { type: UTF8ToString(type) });
  var tab = window.open(URL.createObjectURL(blob), "_blank");
  if (!tab) return 0;
  tab.opener = null;
  try { tab.document.title = UTF8ToString(title); } catch (e) { }
  return 1;
});

const char* TypeOf(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  if (extension == ".html" || extension == ".htm") return "text/html; charset=utf-8";
  if (extension == ".png") return "image/png";
  return "text/plain; charset=utf-8";
}

}  // namespace

bool BrowserInAppBrowser::OpenAddress(const std::string& url, const WebPageDisplay&) {
  if (!IsWebAddress(url)) {
    Log::Error("The browser opens only http and https addresses; refused one");
    return false;
  }
  if (OpenTab(url.c_str())) return true;
  Log::Warning("The browser did not open a tab (a pop-up blocker?)");
  return false;
}

bool BrowserInAppBrowser::OpenLocalFile(const std::string& assetPath, const WebPageDisplay& display) {
  const auto file = LocalAssetFile(assetPath);
  if (!file) {
    Log::Error("The browser opens only files among the game's assets; '", assetPath, "' is not one");
    return false;
  }
  std::ifstream in(*file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    Log::Error("The page ", assetPath, " could not be read");
    return false;
  }
  if (OpenPage(bytes.data(), int(bytes.size()), TypeOf(*file), display.title.c_str())) return true;
  Log::Warning("The browser did not open a tab (a pop-up blocker?)");
  return false;
}

}  // namespace engine
