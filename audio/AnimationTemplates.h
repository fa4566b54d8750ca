// The four templates of the animation repository, as a scene would set them,
// and the game's own looks for them. AnimationRepository owns a copy; tests
// give it plainer ones.
#pragma once

#include "audio/Prefab.h"

namespace klondike {

struct AnimationTemplates {
  Prefab animatedGameScoreBalloonPrefab;
  Prefab animatedCardGlintLayerPrefab;
  Prefab animatedShinningLayerPrefab;
  Prefab animatedCardSelectionLayerPrefab;

  // A UI balloon with its points text; the glint, shine and selection pictures
  // at card size in the "FX" layer, the glint and the shine with sparkles and
  // the animations that hand them back (the shine's through its animator's
  // trigger TRIGGER_HIDE_CARD_SHINNING).
  static AnimationTemplates Defaults();
};

}  // namespace klondike
