// The flavor asset ("Databases/GameFlavor"): the edition's switches read as
// the match, the screens and the web links read them.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "settings/ProjectConfiguration.h"

using namespace klondike;

namespace {
fuzz::AssetFolder* assets = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Prepare();
  assets = new fuzz::AssetFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  assets->WriteAsset("Databases/GameFlavor", fuzz::Text(data, size));
  ProjectConfiguration::ForgetCachedFlavor();
  const GameFlavor& flavor = ProjectConfiguration::GameFlavor();
  (void)flavor.HasTimeLimit();
  (void)ProjectConfiguration::AppName();
  return 0;
}
