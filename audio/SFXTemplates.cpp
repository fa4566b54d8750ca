/*
 * Turns clip names into templates: each gets its clip up front, and its build step adds a player
 * of that clip to the object it is given.
 */
#include "audio/SFXTemplates.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace klondike {
namespace {

// Effect("TipClick") loads "Audio/SFX/TipClick" and names the template TipClick, so its pool's
// first player is called TipClick0.
Prefab Effect(const std::string& name) { return SFXTemplates::SoundPrefab(name, "Audio/SFX/" + name); }

}  // namespace

Prefab SFXTemplates::SoundPrefab(const std::string& name, const std::string& clipPath) {
  engine::AudioClipPtr clip = engine::AudioClip::Load(clipPath);
  // The lambda holds on to the clip, so the copies share it and nothing is loaded again when a
  // pool grows.
  return {name, [clip](engine::GameObject& copy) {
            copy.AddComponent<engine::AudioSource>(engine::AudioSourceSettings{.clip = clip});
          }};
}

SFXTemplates SFXTemplates::Defaults() {
  // C++ requires these designators to follow the order in which the fields are declared.
  return {
      .genericButtonClickPrefab = Effect("GenericButtonClick"),
      .showHideLayeredScreenPrefab = Effect("ShowHideLayeredScreen"),
      .shuffleCardsPrefab = Effect("ShuffleCards"),
      .distributeCardsPrefab = Effect("DistributeCards"),
      .revealPilesTopCardsPrefab = Effect("RevealPilesTopCards"),
      .tipClickPrefab = Effect("TipClick"),
      .tipAnimationEndPrefab = Effect("TipAnimationEnd"),
      .magicWandClickPrefab = Effect("MagicWandClick"),
      .magicWandCardRevealPrefab = Effect("MagicWandCardReveal"),
      .undoClickPrefab = Effect("UndoClick"),
      .replenishPrefab = Effect("Replenish"),
      .cardMovedToFoundationPrefab = Effect("CardMovedToFoundation"),
      .movingCard1Prefab = Effect("MovingCard1"),
      .movingCard2Prefab = Effect("MovingCard2"),
      .flippingCard1Prefab = Effect("FlippingCard1"),
      .flippingCard2Prefab = Effect("FlippingCard2"),
  };
}

}  // namespace klondike
