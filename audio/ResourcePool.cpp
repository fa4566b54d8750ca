/*
 * Builds copies of a template in batches and lends them out, keeping only weak handles to them.
 * Create makes the holder and the first batch; Borrow takes from the back of the list, adding a
 * batch when it is empty, and SendBackToThePool puts a copy there again. Building and borrowing
 * both need the holder to be alive.
 */
#include "audio/ResourcePool.h"

#include <algorithm>
#include <string>

#include "audio/PoolingObject.h"
#include "engine/core/Scene.h"

namespace klondike {

std::shared_ptr<ResourcePool> ResourcePool::Create(engine::Transform& holderParent, Prefab resourcePrefab,
                                                   int poolSize) {
  assert(resourcePrefab.build && "a pool needs a template that can be built");
  // The shared pointer must exist before AddObjectsToPool runs, since weak_from_this would
  // otherwise give the copies an empty pointer. The constructor is private, so make_shared cannot
  // be used.
  std::shared_ptr<ResourcePool> pool(new ResourcePool(std::move(resourcePrefab), poolSize));
  engine::Scene& scene = holderParent.Owner().GetScene();
  engine::GameObject& holder = scene.CreateObject(pool->resourcePrefab_.name + "'s");
  holder.GetTransform().SetParent(&holderParent, true);
  // GetParent reads this handle, so it is set before the first copies are made.
  pool->holder_ = holder.Handle();
  pool->AddObjectsToPool(pool->poolSize_);
  return pool;
}

ResourcePool::ResourcePool(Prefab resourcePrefab, int poolSize)
    : resourcePrefab_(std::move(resourcePrefab)), poolSize_(std::max(0, poolSize)) {}

engine::Transform& ResourcePool::GetParent() const {
  auto holder = holder_.lock();
  assert(holder && "a pool is used after its holder object was destroyed");
  return holder->GetTransform();
}

// Copies are built inactive, so that a template's sources, particle systems and
// animations only wake up when a copy is borrowed. The numbering starts at 0 on
// every call, so names repeat after an expansion.
void ResourcePool::AddObjectsToPool(int quantity) {
  engine::Transform& holder = GetParent();
  engine::Scene& scene = holder.Owner().GetScene();
  for (int i = 0; i < quantity; ++i) {
    engine::GameObject& copy = scene.CreateObject(resourcePrefab_.name + std::to_string(i));
    copy.SetActive(false);
    copy.GetTransform().SetParent(&holder, true);
    resourcePrefab_.build(copy);
    copy.AddComponent<PoolingObject>().SetResourcePool(weak_from_this());
    pool_.push_back(copy.Handle());
  }
}

void ResourcePool::ExpandPoolSize() { AddObjectsToPool(expandedPoolSize_); }

engine::GameObject* ResourcePool::Borrow(float expirationTimeInSeconds) {
  if (holder_.expired()) {
    engine::Log::Error("The pool of '", resourcePrefab_.name, "' lost its holder; nothing to borrow");
    return nullptr;
  }
  // Copies destroyed by someone else (a scene being cleared) are passed over.
  std::shared_ptr<engine::GameObject> copy;
  // A pool created with 0 copies gets ten on its first borrow, numbered 0 to 9: number 9 goes out
  // and nine stay idle. A list of dead handles is emptied first and then refilled the same way, so
  // copy is not null after the loop.
  while (!copy) {
    if (pool_.empty()) ExpandPoolSize();
    copy = pool_.back().lock();
    pool_.pop_back();
    if (copy && copy->IsDestroyed()) copy.reset();
  }
  auto* pooling = copy->GetComponent<PoolingObject>();
  if (expirationTimeInSeconds > 0.0f) pooling->ScheduleAutoDisableInSeconds(expirationTimeInSeconds);
  copy->SetActive(true);
  return copy.get();
}

bool ResourcePool::Holds(const engine::GameObject& copy) const {
  // An expired handle locks to null and so never equals the address of a live copy.
  return std::any_of(pool_.begin(), pool_.end(),
                     [&](const std::weak_ptr<engine::GameObject>& idle) { return idle.lock().get() == &copy; });
}

void ResourcePool::SendBackToThePool(engine::GameObject& giveMeBack) {
  if (auto holder = holder_.lock()) giveMeBack.GetTransform().SetParent(&holder->GetTransform(), true);
  // A copy listed twice could be lent to two borrowers at once.
  if (Holds(giveMeBack)) return;
  pool_.push_back(giveMeBack.Handle());
}

}  // namespace klondike
