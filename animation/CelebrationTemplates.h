// What the celebrations are made from, as a scene would set it: the invisible
// table top the cascade bounces on, the bouncy material of its cards, the
// dissolve material of the burn, and the templates of the card mill and of the
// maker's figure (each a figure of world points standing before the camera's
// view of the table's background). EndGameAnimation owns a set; Defaults() is
// the game's, tests give plainer ones.
#pragma once

#include <functional>

#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Material.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace klondike {

class FigureOfCardsAnimation;
class MillOfCardsAnimation;

struct CelebrationTemplates {
  // Each makes a new instance at the scene's root.
  std::function<engine::GameObject&(engine::Scene&)> tableBoxColliderPrefab;
  std::function<MillOfCardsAnimation&(engine::Scene&)> millOfCardsPrefab;
  std::function<FigureOfCardsAnimation&(engine::Scene&)> tolvanaAnimationPrefab;
  engine::PhysicMaterial bouncingCardPhysicMaterial;
  // A dissolve material ("_Progress" from 1 whole to 0 gone); each burning card gets its own copy.
  engine::MaterialPtr burningMaterial;

  static CelebrationTemplates Defaults();

  // The top of the default table top: the cascade's cards bounce above the
  // bottom edge of the flat view, even those that come some way towards the viewer.
  static constexpr float TABLE_TOP_Y = -13.5f;
};

}  // namespace klondike
