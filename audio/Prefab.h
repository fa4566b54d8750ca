// A template of pooled copies, built in code since the scene has no editor: the
// name its holder and copies are named after, and the step that fills one fresh
// copy (inactive while it runs, so nothing plays or starts). Each repository
// owns its templates; ResourcePool runs the step once for every copy it makes.
#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace klondike {

struct Prefab {
  std::string name;
  std::function<void(engine::GameObject&)> build;
};

}  // namespace klondike
