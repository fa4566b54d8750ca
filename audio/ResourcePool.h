// The idle copies of one template, hung inactive under a holder object named
// "<template>'s" and handed out last-returned-first. Found empty, the pool grows
// by ExpandedPoolSize() copies; it never shrinks. A repository owns each pool
// (shared, so that the PoolingObject on every copy can tell when its pool is
// gone); borrowers get a copy active and hand it back through its PoolingObject.
//
//   auto pool = ResourcePool::Create(repository.GetTransform(), emberPrefab, 0);
//   auto* ember = pool->BorrowMeObjectFromPool<engine::ParticleSystem>();
#pragma once

#include <cassert>
#include <memory>
#include <type_traits>
#include <vector>

#include "audio/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace klondike {

class ResourcePool : public std::enable_shared_from_this<ResourcePool> {
 public:
  static constexpr int DEFAULT_POOL_SIZE = 10;
  static constexpr int DEFAULT_EXPANDED_POOL_SIZE = 10;
  // Borrowed with this, a copy stays out until it is handed back.
  static constexpr float NO_EXPIRATION = -1.0f;

  // Makes the holder under holderParent (keeping its world position) and
  // poolSize copies (0 allowed: the first borrow makes them).
  static std::shared_ptr<ResourcePool> Create(engine::Transform& holderParent, Prefab resourcePrefab,
                                              int poolSize = DEFAULT_POOL_SIZE);
  ResourcePool(const ResourcePool&) = delete;
  ResourcePool& operator=(const ResourcePool&) = delete;

  int PoolSize() const { return poolSize_; }
  int ExpandedPoolSize() const { return expandedPoolSize_; }
  // Copies waiting in the pool.
  std::size_t IdleCount() const { return pool_.size(); }

  // An idle copy, active, as its T: engine::Transform, engine::GameObject or
  // one of its components. With an expiration > 0 it comes back by itself
  // after that many seconds of game time.
  template <class T>
  T* BorrowMeObjectFromPool(float expirationTimeInSeconds = NO_EXPIRATION) {
    engine::GameObject* copy = Borrow(expirationTimeInSeconds);
    if (!copy) return nullptr;
    if constexpr (std::is_same_v<T, engine::Transform>) {
      return &copy->GetTransform();
    } else if constexpr (std::is_same_v<T, engine::GameObject>) {
      return copy;
    } else {
      T* component = copy->GetComponent<T>();
      if (!component) {
        engine::Log::Error("The template '", resourcePrefab_.name, "' has no component of the kind borrowed");
        assert(!"a pool's template lacks the component its borrowers ask for");
        SendBackToThePool(*copy);
        copy->SetActive(false);
      }
      return component;
    }
  }

  // Hangs the copy under the holder (keeping its world position) and puts it
  // back on top of the pool; a copy already in the pool is not added again.
  // PoolingObject::Disable calls it and then deactivates the copy.
  void SendBackToThePool(engine::GameObject& giveMeBack);
  // The holder's transform.
  engine::Transform& GetParent() const;

 private:
  ResourcePool(Prefab resourcePrefab, int poolSize);
  engine::GameObject* Borrow(float expirationTimeInSeconds);
  void AddObjectsToPool(int quantity);
  void ExpandPoolSize();
  bool Holds(const engine::GameObject& copy) const;

  Prefab resourcePrefab_;
  int poolSize_ = DEFAULT_POOL_SIZE;
  int expandedPoolSize_ = DEFAULT_EXPANDED_POOL_SIZE;
  // The idle copies; the last one is handed out next.
  std::vector<std::weak_ptr<engine::GameObject>> pool_;
  std::weak_ptr<engine::GameObject> holder_;
};

}  // namespace klondike
