// What a scene playing the match puts around its table for the player to
// watch: the camera's moves (on the main camera's object), the backdrop
// reaching far up the table and shifting against the device's tilt, and the
// celebration of a won match with the embers of the effect repository. The
// game scene and the screens' scene add it once, after the camera and the
// settings handler, and hand both parts to the table builder.
#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace klondike {
class CameraAnimation;
class ConfigurationHandler;
class EndGameAnimation;
}  // namespace klondike

namespace app {

struct TablePresentation {
  klondike::CameraAnimation* cameraAnimation = nullptr;
  klondike::EndGameAnimation* endGameAnimation = nullptr;

  static TablePresentation AddToScene(engine::Scene& scene, engine::GameObject& mainCamera,
                                      klondike::ConfigurationHandler& settings);
};

}  // namespace app
