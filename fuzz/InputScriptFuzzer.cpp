// The input script (--input-script FILE): parsed as the game parses it before
// its first frame. A script it accepts keeps its times in order and its drags'
// points finite, since the player pushes them as pointer events.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/platform/InputScript.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  klondike::fuzz::Prepare();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::InputScript::Parsed parsed = engine::InputScript::Parse(klondike::fuzz::Text(data, size), "fuzz");
  if (!parsed.script) {
    if (parsed.error.empty()) klondike::fuzz::Fail("a refused script without a reason");
    return 0;
  }
  double last = 0.0;
  for (const engine::InputStep& step : parsed.script->steps) {
    if (step.at < last) klondike::fuzz::Fail("the steps' times go back");
    last = step.at;
    const bool finite = std::isfinite(step.at) && std::isfinite(step.duration) && std::isfinite(step.from.x) &&
                        std::isfinite(step.from.y) && std::isfinite(step.to.x) && std::isfinite(step.to.y);
    if (!finite) klondike::fuzz::Fail("a step accepted with a number that is not finite");
  }
  return 0;
}
