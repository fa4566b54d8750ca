// Helpers of the pool and sound tests: fixed frame steps, and the copies of a
// template as they hang under its pool's holder ("<template>'s").
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace audio_test {

constexpr float STEP = 0.1f;

// Ticks the scene in fixed steps for this many seconds.
inline void RunFor(engine::Scene& scene, float seconds) {
  const long steps = std::lround(seconds / STEP);
  for (long i = 0; i < steps; ++i) scene.Tick(STEP);
}

inline engine::GameObject* Holder(const engine::Scene& scene, const std::string& templateName) {
  return scene.Find(templateName + "'s");
}

inline std::size_t CopyCount(const engine::Scene& scene, const std::string& templateName) {
  const engine::GameObject* holder = Holder(scene, templateName);
  return holder ? holder->GetTransform().ChildCount() : 0;
}

// The copies out of the pool (active) that still hang under the holder.
inline std::vector<engine::GameObject*> ActiveCopies(const engine::Scene& scene, const std::string& templateName) {
  std::vector<engine::GameObject*> active;
  if (const engine::GameObject* holder = Holder(scene, templateName)) {
    for (engine::Transform* child : holder->GetTransform().Children()) {
      if (child->Owner().ActiveSelf()) active.push_back(&child->Owner());
    }
  }
  return active;
}

}  // namespace audio_test
