// PlatformServices::ForThisBuild in a file of its own, so that the browser
// build links only the browser's services and none of the computer's.
#include "engine/platform/PlatformServices.h"

namespace engine {

PlatformServices PlatformServices::ForThisBuild() {
#ifdef __EMSCRIPTEN__
  return Browser();
#else
  return Desktop();
#endif
}

}  // namespace engine
