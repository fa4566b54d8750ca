/*
 * Routes each effect to a pool of audio players and plays one borrowed player per call. Awake
 * fills the pools from the POOLS table and only then publishes the instance; the static operations
 * hand Play a pointer to a pool member, which it applies to the current instance. The volume
 * belongs to the class, so it can be set before a repository exists and outlasts it.
 */
#include "audio/SFXRepository.h"

#include <array>
#include <functional>

#include "audio/RandomUtils.h"
#include "audio/ResourcePool.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ISoundEffects.h"

namespace klondike {

// Which template fills which pool, and how many players it starts with: two
// for the effects that follow each other quickly during play, one for the rest.
struct SFXRepository::PoolEntry {
  // Pointers to members, so that one constant table serves whichever repository is waking: Awake
  // applies them to its own templates and its own pools.
  Prefab SFXTemplates::*prefab;
  Pool pool;
  // Only the starting size. With 1, a second click within 3 s finds the single player out, and the
  // pool grows by ten to eleven players, nine of them idle.
  int initialSize;
};

const SFXRepository::PoolEntry SFXRepository::POOLS[16] = {
    {&SFXTemplates::genericButtonClickPrefab, &SFXRepository::genericButtonClickResourcePool_, 1},
    {&SFXTemplates::showHideLayeredScreenPrefab, &SFXRepository::showHideLayeredScreenResourcePool_, 1},
    {&SFXTemplates::shuffleCardsPrefab, &SFXRepository::shuffleCardsResourcePool_, 1},
    {&SFXTemplates::distributeCardsPrefab, &SFXRepository::distributeCardsResourcePool_, 1},
    {&SFXTemplates::revealPilesTopCardsPrefab, &SFXRepository::revealPilesTopCardsResourcePool_, 1},
    {&SFXTemplates::tipClickPrefab, &SFXRepository::tipClickResourcePool_, 1},
    {&SFXTemplates::tipAnimationEndPrefab, &SFXRepository::tipAnimationEndResourcePool_, 1},
    {&SFXTemplates::magicWandClickPrefab, &SFXRepository::magicWandClickResourcePool_, 1},
    {&SFXTemplates::magicWandCardRevealPrefab, &SFXRepository::magicWandCardRevealResourcePool_, 1},
    {&SFXTemplates::undoClickPrefab, &SFXRepository::undoClickResourcePool_, 1},
    {&SFXTemplates::replenishPrefab, &SFXRepository::replenishResourcePool_, 1},
    {&SFXTemplates::cardMovedToFoundationPrefab, &SFXRepository::cardMovedToFoundationResourcePool_, 2},
    {&SFXTemplates::movingCard1Prefab, &SFXRepository::movingCard1ResourcePool_, 2},
    {&SFXTemplates::movingCard2Prefab, &SFXRepository::movingCard2ResourcePool_, 2},
    {&SFXTemplates::flippingCard1Prefab, &SFXRepository::flippingCard1ResourcePool_, 2},
    {&SFXTemplates::flippingCard2Prefab, &SFXRepository::flippingCard2ResourcePool_, 2},
};

namespace {

// The table's cues, forwarded to the class-level operations.
class RepositorySoundEffects final : public ISoundEffects {
 public:
  void PlayMovingCard() override { SFXRepository::PlayMovingCard(); }
  void PlayFlippingCard() override { SFXRepository::PlayFlippingCard(); }
  void PlayReplenish() override { SFXRepository::PlayReplenish(); }
  void PlayCardMovedToFoundation() override { SFXRepository::PlayCardMovedToFoundation(); }
};

}  // namespace

SFXRepository* SFXRepository::instance_ = nullptr;
float SFXRepository::volume_ = SFXRepository::ENABLED_VOLUME;

SFXRepository::SFXRepository(SFXTemplates templates) : templates_(std::move(templates)) {}

// Compares before clearing, because a later repository may have taken over and must stay reachable
// when this one goes.
SFXRepository::~SFXRepository() {
  if (instance_ == this) instance_ = nullptr;
}

// The pools live as long as the repository, which the game keeps for the whole
// run (its one scene is never unloaded).
void SFXRepository::Awake() {
  if (instance_ && instance_ != this) engine::Log::Warning("A second sound repository takes over from the first");
  for (const PoolEntry& entry : POOLS) {
    this->*entry.pool = ResourcePool::Create(GetTransform(), templates_.*entry.prefab, entry.initialSize);
  }
  instance_ = this;
}

void SFXRepository::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

// The volume is tested before anything is borrowed, so a muted effect takes no player and cannot
// make its pool grow. When the clip is missing, the player is already out by then and goes back
// when its time is up.
void SFXRepository::Play(Pool pool) {
  if (volume_ <= 0.0f || !instance_ || !(instance_->*pool)) return;
  auto* source = (instance_->*pool)->BorrowMeObjectFromPool<engine::AudioSource>(SFX_EXPIRATION_TIME);
  if (!source || !source->Clip()) return;  // a missing clip was logged when the templates were made
  // A pooled player may still have the volume of an earlier play, so the current setting is
  // applied each time.
  source->SetVolume(volume_);
  source->Play();
}

void SFXRepository::EnableAudio(bool enabled) { volume_ = enabled ? ENABLED_VOLUME : 0.0f; }

void SFXRepository::PlayGenericButtonClick() { Play(&SFXRepository::genericButtonClickResourcePool_); }
void SFXRepository::PlayShowHideLayeredScreen() { Play(&SFXRepository::showHideLayeredScreenResourcePool_); }
void SFXRepository::PlayShuffleCards() { Play(&SFXRepository::shuffleCardsResourcePool_); }
void SFXRepository::PlayDistributeCards() { Play(&SFXRepository::distributeCardsResourcePool_); }
void SFXRepository::PlayRevealPilesTopCards() { Play(&SFXRepository::revealPilesTopCardsResourcePool_); }
void SFXRepository::PlayTipClick() { Play(&SFXRepository::tipClickResourcePool_); }
void SFXRepository::PlayTipAnimationEnd() { Play(&SFXRepository::tipAnimationEndResourcePool_); }
void SFXRepository::PlayMagicWandClick() { Play(&SFXRepository::magicWandClickResourcePool_); }
void SFXRepository::PlayMagicWandCardReveal() { Play(&SFXRepository::magicWandCardRevealResourcePool_); }
void SFXRepository::PlayUndoClick() { Play(&SFXRepository::undoClickResourcePool_); }
void SFXRepository::PlayReplenish() { Play(&SFXRepository::replenishResourcePool_); }
void SFXRepository::PlayCardMovedToFoundation() { Play(&SFXRepository::cardMovedToFoundationResourcePool_); }

void SFXRepository::PlayMovingCard() {
  // Built on the first call and kept. Index 0 plays movingCard1 and 1 plays movingCard2; the upper
  // bound 2 is exclusive. The draw comes before Play tests the volume, so muting leaves the
  // sequence of the shared generator unchanged.
  static const std::array<std::function<void()>, 2> variants = {
      [] { Play(&SFXRepository::movingCard1ResourcePool_); }, [] { Play(&SFXRepository::movingCard2ResourcePool_); }};
  RandomUtils::RandomizeAction(0, 2, variants);
}

void SFXRepository::PlayFlippingCard() {
  // The bounds passed below must match the number of variants: a larger upper bound could draw an
  // index with no action, a smaller one would leave a variant unplayed.
  static const std::array<std::function<void()>, 2> variants = {
      [] { Play(&SFXRepository::flippingCard1ResourcePool_); },
      [] { Play(&SFXRepository::flippingCard2ResourcePool_); }};
  RandomUtils::RandomizeAction(0, 2, variants);
}

// The adapter holds no state and goes through the class-level operations on each cue, so the
// reference can be kept while repositories come and go; with none alive its cues are silent.
ISoundEffects& SFXRepository::TableSounds() {
  static RepositorySoundEffects sounds;
  return sounds;
}

}  // namespace klondike
