// Lends the ember effect of the burn celebration from its pool (empty at
// first: the first borrow makes ten). One scene component, made with the first
// scene and kept for the whole run; its class-level operation reaches the live
// repository (null while there is none). Borrowed without expiry: the burn, or
// Card::Clear for an ember still under a card, hands each one back.
#pragma once

#include <memory>

#include "audio/Prefab.h"
#include "audio/ResourcePool.h"
#include "engine/core/Component.h"
#include "engine/particles/ParticleSystem.h"

namespace klondike {

class FXRepository : public engine::Component {
 public:
  static constexpr int EMBER_POOL_SIZE = 0;

  // Embers rising off a burning card: a few small orange specks a second
  // cooling to red in the "FX" layer (plain alpha, so that they show over a
  // white card face), left behind in the world as the card moves, for as long
  // as the copy is out. Sparse, since the burn lends one to each of the 52
  // cards and thirteen of them start stacked on each foundation.
  static Prefab DefaultEmberFX();

  explicit FXRepository(Prefab emberFX = DefaultEmberFX()) : emberFX_(std::move(emberFX)) {}
  ~FXRepository() override;

  template <class T = engine::ParticleSystem>
  static T* GetEmberFX() {
    if (!instance_ || !instance_->emberResourcePool_) return nullptr;
    return instance_->emberResourcePool_->BorrowMeObjectFromPool<T>();
  }

 protected:
  // Builds the ember pool under the repository's own transform.
  void Awake() override;
  void OnDestroy() override;

 private:
  Prefab emberFX_;
  std::shared_ptr<ResourcePool> emberResourcePool_;

  static FXRepository* instance_;
};

}  // namespace klondike
