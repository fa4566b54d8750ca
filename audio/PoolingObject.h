// Sends its copy back to its pool: by itself after disableItSelfInSeconds of
// game time, or when told (Disable). ResourcePool adds one to every copy it
// makes; borrowers, or a copy's own animation, call Disable. Card::Clear finds
// the ones left under a card through IPooledEffect.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/IPooledEffect.h"

namespace klondike {

class ResourcePool;

class PoolingObject : public engine::Component, public IPooledEffect {
 public:
  static constexpr float NO_AUTO_DISABLE = -1.0f;

  float DisableItSelfInSeconds() const { return disableItSelfInSeconds_; }
  // The copy goes back this many seconds after its next enabling.
  void ScheduleAutoDisableInSeconds(float time) { disableItSelfInSeconds_ = time; }
  void SetResourcePool(std::weak_ptr<ResourcePool> pool) { resourcePool_ = std::move(pool); }
  // Hands the copy back now and deactivates it. Safe to call twice: an idle
  // copy is not put in its pool again.
  void Disable();
  // Disable on the object's PoolingObject; an object from no pool is only deactivated.
  static void HandBack(engine::GameObject& copy);

  void ReturnToPool() override { Disable(); }

 protected:
  // Hangs the copy under its pool's holder and arms the automatic return.
  void OnEnable() override;

 private:
  std::weak_ptr<ResourcePool> resourcePool_;
  float disableItSelfInSeconds_ = NO_AUTO_DISABLE;
};

}  // namespace klondike
