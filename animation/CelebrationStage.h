// A won table to celebrate on, for a look at the celebrations and for their
// benchmark: the main camera in the flat view with its resolution handler and
// animation, the felt (shifting with the device's tilt), the table on the real
// motion with all 52 cards face up on the foundations (a suit on each, ace at
// the bottom), and the EndGameAnimation. The app's "--celebration NAME" scene
// builds it.
#pragma once

#include "animation/EndGameAnimation.h"
#include "game/TableBuilder.h"

namespace engine {
class Scene;
}

namespace klondike {

class CameraAnimation;

struct CelebrationStage {
  Table table;
  CameraAnimation* cameraAnimation = nullptr;
  EndGameAnimation* endGameAnimation = nullptr;

  // Builds the stage in an empty scene; the camera enters the flat view of
  // the screen's shape at once (a 0.2 s move).
  static CelebrationStage Build(engine::Scene& scene, EndGameAnimation::Settings settings);
  // Every card face up on the foundations, in suit order, ace first.
  static void LayWonTable(const Table& table);
};

}  // namespace klondike
