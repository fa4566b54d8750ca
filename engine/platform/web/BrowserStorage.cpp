#include "engine/platform/web/BrowserStorage.h"

#include <emscripten.h>

namespace engine {

namespace {
EM_JS(void, PersistStoredFiles, (), {
  if (Module.klondikePersist) Module.klondikePersist();
});
}  // namespace

void BrowserStorage::Persist() { PersistStoredFiles(); }

}  // namespace engine
