// Plays the game's sound effects: one class-level operation per effect,
// callable from anywhere. Each effect has a pool of players (ResourcePool);
// a play borrows one, which goes back after SFX_EXPIRATION_TIME, so an effect
// can overlap itself (and a longer clip is cut off there). The moving-card and
// flipping-card effects pick one of two variants at random on every play.
// One scene component, made with the first scene and kept for the whole run;
// with none alive the operations are silent.
//
// The sound-effects setting calls EnableAudio; the table reaches the four
// effects it plays through TableSounds() (TableServices::soundEffects).
#pragma once

#include <memory>

#include "audio/SFXTemplates.h"
#include "engine/core/Component.h"

namespace klondike {

class ISoundEffects;
class ResourcePool;

class SFXRepository : public engine::Component {
 public:
  static constexpr float SFX_EXPIRATION_TIME = 3.0f;
  // The effect volume while effects are switched on.
  static constexpr float ENABLED_VOLUME = 0.7f;

  explicit SFXRepository(SFXTemplates templates = SFXTemplates::Defaults());
  ~SFXRepository() override;

  static void PlayGenericButtonClick();
  static void PlayShowHideLayeredScreen();
  static void PlayShuffleCards();
  static void PlayDistributeCards();
  static void PlayRevealPilesTopCards();
  static void PlayTipClick();
  static void PlayTipAnimationEnd();
  static void PlayMagicWandClick();
  static void PlayMagicWandCardReveal();
  static void PlayUndoClick();
  static void PlayReplenish();
  static void PlayCardMovedToFoundation();
  static void PlayMovingCard();
  static void PlayFlippingCard();

  // The sound-effects setting: ENABLED_VOLUME when on, 0 (nothing is borrowed
  // or played) when off. Sounds already playing go on as they are.
  static void EnableAudio(bool enabled);
  static float Volume() { return volume_; }

  // The table's sound cues, played by this repository.
  static ISoundEffects& TableSounds();

 protected:
  // Builds the sixteen pools under the repository's own transform.
  void Awake() override;
  void OnDestroy() override;

 private:
  using Pool = std::shared_ptr<ResourcePool> SFXRepository::*;
  struct PoolEntry;
  static const PoolEntry POOLS[16];

  static void Play(Pool pool);

  SFXTemplates templates_;
  std::shared_ptr<ResourcePool> genericButtonClickResourcePool_;
  std::shared_ptr<ResourcePool> showHideLayeredScreenResourcePool_;
  std::shared_ptr<ResourcePool> shuffleCardsResourcePool_;
  std::shared_ptr<ResourcePool> distributeCardsResourcePool_;
  std::shared_ptr<ResourcePool> revealPilesTopCardsResourcePool_;
  std::shared_ptr<ResourcePool> tipClickResourcePool_;
  std::shared_ptr<ResourcePool> tipAnimationEndResourcePool_;
  std::shared_ptr<ResourcePool> magicWandClickResourcePool_;
  std::shared_ptr<ResourcePool> magicWandCardRevealResourcePool_;
  std::shared_ptr<ResourcePool> undoClickResourcePool_;
  std::shared_ptr<ResourcePool> replenishResourcePool_;
  std::shared_ptr<ResourcePool> cardMovedToFoundationResourcePool_;
  std::shared_ptr<ResourcePool> movingCard1ResourcePool_;
  std::shared_ptr<ResourcePool> movingCard2ResourcePool_;
  std::shared_ptr<ResourcePool> flippingCard1ResourcePool_;
  std::shared_ptr<ResourcePool> flippingCard2ResourcePool_;

  static SFXRepository* instance_;
  static float volume_;
};

}  // namespace klondike
