// The table of the celebration tests: the test table on the real motion with
// a main camera (its resolution handler and animation, at the flat view), the
// effect repository for the burn's embers, and an EndGameAnimation on the
// default templates (or on plainer ones). Helpers lay a won table and look at
// what is left in the scene.
#pragma once

#include <cstddef>
#include <vector>

#include "animation/CameraAnimation.h"
#include "animation/CameraResolutionHandler.h"
#include "animation/CelebrationTemplates.h"
#include "animation/EndGameAnimation.h"
#include "engine/render/Camera.h"
#include "tests/game/TableFixture.h"

namespace klondike::testing {

class CelebrationTable : public TableFixture {
 public:
  CelebrationTable();

  // Replaces the EndGameAnimation by one on these templates.
  void UseTemplates(CelebrationTemplates templates);
  // The spots in the left-handed places (foundations over the last four lanes).
  void UseLeftHand();
  // Every card face up on the foundations, a suit on each, ace at the bottom.
  void LayWonTable();
  // As the match handler clears the table: the deck takes its cards back first.
  void ClearTable();

  // The ember copies of the effect repository that are out of the pool.
  std::vector<engine::GameObject*> EmbersOut() const;
  std::size_t EmberCopies() const;
  // Rigid bodies anywhere in the scene.
  std::size_t Bodies() const;

  engine::GameObject* eye = nullptr;
  engine::Camera* mainCamera = nullptr;
  CameraAnimation* camera = nullptr;
  EndGameAnimation* endGame = nullptr;
};

class CelebrationTest : public ::testing::Test, public CelebrationTable {};

// A figure of n world points in a row before the flat view, for tests that
// follow single cards; the mill's sails carry the last two points.
CelebrationTemplates PlainTemplates(int figurePoints, int millPoints);

}  // namespace klondike::testing
