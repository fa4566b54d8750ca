// The scenes the executable can build, each chosen by its own command-line option
// (--render-demo, --table-demo SEED, ...). A scene file registers itself with a
// static SceneRegistration; the entry with the highest priority is built when no
// scene option is given.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameLoop;
class Scene;
}  // namespace engine

namespace app {

struct SceneContext {
  engine::GameLoop& loop;
  engine::Scene& scene;
  // The option's argument ("" for options without one).
  std::string argument;
};

struct SceneEntry {
  std::string option;        // "--table-demo"
  std::string argumentName;  // "SEED", or empty when the option takes none
  std::string help;
  int priority = 0;  // the default scene is the one with the highest
  std::function<void(SceneContext&)> build;
};

class SceneRegistry {
 public:
  static void Add(SceneEntry entry);
  static const std::vector<SceneEntry>& All();
  static const SceneEntry* Find(const std::string& option);
  static const SceneEntry* Default();
};

struct SceneRegistration {
  explicit SceneRegistration(SceneEntry entry) { SceneRegistry::Add(std::move(entry)); }
};

}  // namespace app
