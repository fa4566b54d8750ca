// The sixteen sound-effect templates of the sound repository, as a scene would
// set them: each a player of one clip, playing once when told. SFXRepository
// owns a copy; tests give it their own.
#pragma once

#include <string>

#include "audio/Prefab.h"

namespace klondike {

struct SFXTemplates {
  Prefab genericButtonClickPrefab;
  Prefab showHideLayeredScreenPrefab;
  Prefab shuffleCardsPrefab;
  Prefab distributeCardsPrefab;
  Prefab revealPilesTopCardsPrefab;
  Prefab tipClickPrefab;
  Prefab tipAnimationEndPrefab;
  Prefab magicWandClickPrefab;
  Prefab magicWandCardRevealPrefab;
  Prefab undoClickPrefab;
  Prefab replenishPrefab;
  Prefab cardMovedToFoundationPrefab;
  Prefab movingCard1Prefab;
  Prefab movingCard2Prefab;
  Prefab flippingCard1Prefab;
  Prefab flippingCard2Prefab;

  // The generated effects, "Audio/SFX/<Name>" (GenericButtonClick ...
  // FlippingCard2); each template is named like its clip.
  static SFXTemplates Defaults();
  // A player of the clip at that resource path; a missing clip is logged when
  // the template is made, and its effect stays silent.
  static Prefab SoundPrefab(const std::string& name, const std::string& clipPath);
};

}  // namespace klondike
