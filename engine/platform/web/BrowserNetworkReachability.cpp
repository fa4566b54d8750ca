#include "engine/platform/web/BrowserNetworkReachability.h"

#include <emscripten.h>

namespace engine {

namespace {
EM_JS(int, BrowserOnline, (), { return navigator.onLine ? 1 : 0; });
}  // namespace

bool BrowserNetworkReachability::IsReachable() { return BrowserOnline() != 0; }

}  // namespace engine
