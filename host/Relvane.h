// The game's way into the Relvane host: triggers (analytics and advertising
// commands, optionally with parameters per plug-in), plug-in setup and remote
// attributes. A process-wide singleton made on first use, as the platform
// chose (the desktop host on a computer, the Java host on Android).
//
// First use also creates the bridge's scene object "Relvane Helper", which
// runs the queue of host callbacks every frame; so name the scene first with
// UseScene (the host controller and the plug-in initialiser do).
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "host/RemoteAttributes.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Pravik::Relvane {

// Parameters of one plug-in, and the plug-ins of one trigger, both in the
// order they were written.
using TriggerParameters = nlohmann::ordered_map<std::string, std::string>;
using TriggerDictionary = nlohmann::ordered_map<std::string, TriggerParameters>;

class Relvane {
 public:
  virtual ~Relvane() = default;

  static Relvane& Instance();
  static bool Exists();
  // The bridge's scene object, null before first use or once it was destroyed.
  static engine::GameObject* relvaneSceneObject();
  // The scene the bridge's object goes into; the first scene named wins.
  static void UseScene(engine::Scene& scene);
  // Drops every singleton of the bridge and its scene object, so that a new
  // scene can start over (tests, and the app before its scene goes away).
  static void Shutdown();

  virtual void SetupPlugins() = 0;
  virtual void ExecuteTrigger(const std::string& triggerName) = 0;
  virtual void ExecuteTrigger(const std::string& triggerName, const TriggerDictionary& dictionary) = 0;
  virtual Pravik::Relvane::RemoteAttributes& GetRemoteAttributes() = 0;

 protected:
  Relvane() = default;
};

}  // namespace Pravik::Relvane
