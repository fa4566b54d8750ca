// The scenes the executable can build, each chosen by its own command-line option
// (--render-demo, --table-demo SEED, ...). A scene file registers itself with a
// static SceneRegistration; the entry with the highest priority is built when no
// scene option is given.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameLoop;
class Scene;
}  // namespace engine

namespace app {

// The game's options that only the game scene reads.
struct GameOptions {
  // Cards per draw (1 or 3) and the Vegas switch for the next new match; unset keeps the stored ones.
  std::optional<int> drawCount;
  std::optional<bool> vegas;
  // How much faster than a person the scripted player plays.
  double autoplaySpeed = 1.0;
  // Headless: the scripted player ends the process when its match ends.
  bool headless = false;
  // Headless frames unpaced (--fast): the gates and the scripted player keep frame time.
  bool fast = false;
  // The scripted player also uses tools at random from this seed (--autoplay-random-tools).
  std::optional<std::uint32_t> randomToolsSeed;
  // In the screens scene the scripted player also takes random trips away
  // from the table between moves, from this seed (--autoplay-screen-trips).
  std::optional<std::uint32_t> screenTripsSeed;
  // The scripted player checks the table after every action (--check-table);
  // a broken one ends the process with status 4.
  bool checkTable = false;
};

struct SceneContext {
  engine::GameLoop& loop;
  engine::Scene& scene;
  // The option's argument ("" for options without one).
  std::string argument;
  GameOptions game;
  // The process's exit status when the loop ends normally; a scene may set it.
  int exitStatus = 0;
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
