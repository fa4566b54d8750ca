// The scene's one collision world: rigid bodies, static colliders and the ray
// casts of touch input all live in it. The Scene owns it (scene.Physics()) and
// steps it at FrameStage::BeforeUpdate: it advances in whole fixed steps of
// game time (50 per second by default), so a time scale of 0 freezes every
// body. Before each step and each ray cast it reads the transforms of static
// colliders and kinematic bodies; after a step it writes dynamic bodies back.
//
// Layers: GameObject::Layer is a bit index, a layer mask has bit n set for
// layer n. Triggers are hit by ray casts like solid colliders.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Scene.h"
#include "engine/render/Ray.h"

namespace engine {

class BoxCollider;
class GameObject;
class Rigidbody;
namespace detail {
struct BulletWorld;
}

constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

struct RaycastHit {
  BoxCollider* collider = nullptr;
  glm::vec3 point{0.0f};
  float distance = 0.0f;
  // The outward face normal of the box where the ray entered it.
  glm::vec3 normal{0.0f};

  GameObject& Object() const;
  Rigidbody* AttachedRigidbody() const;
};

class PhysicsWorld final : public FrameSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Runs as many fixed steps as the game time of this frame holds (the
  // remainder carries over), at most enough to cover the longest frame.
  void Step(Time& time) override;
  // One step of exactly this many seconds, now (tests, benchmarks).
  void Simulate(float seconds);

  float FixedTimeStep() const { return fixedTimeStep_; }
  void SetFixedTimeStep(float seconds);
  glm::vec3 Gravity() const { return gravity_; }
  void SetGravity(glm::vec3 gravity);
  // Contacts slower than this (units per second, 1 by default) do not bounce,
  // so bouncing bodies come to rest.
  float BounceThreshold() const;
  void SetBounceThreshold(float speed);

  // The nearest collider hit on layers of the mask, or none. The ray starts at
  // origin; a collider the origin lies inside is not hit.
  std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction,
                                    float maxDistance = std::numeric_limits<float>::infinity(),
                                    std::uint32_t layerMask = kAllLayers);
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                    std::uint32_t layerMask = kAllLayers) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask);
  }
  // Every collider hit, nearest first.
  std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction,
                                     float maxDistance = std::numeric_limits<float>::infinity(),
                                     std::uint32_t layerMask = kAllLayers);

  // Reads the transforms of every collider and body into the world now.
  void SyncTransforms();

  std::size_t ColliderCount() const { return colliders_.size(); }
  std::size_t BodyCount() const { return bodies_.size(); }

 private:
  friend class BoxCollider;
  friend class Rigidbody;

  // Registry, called by the components as they are enabled and disabled.
  void AddCollider(BoxCollider& collider);
  void RemoveCollider(BoxCollider& collider);
  void OnColliderChanged(BoxCollider& collider);
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);

  Rigidbody* FindBodyFor(const BoxCollider& collider) const;
  void AttachToBody(BoxCollider& collider, Rigidbody& body);
  void MakeStatic(BoxCollider& collider);
  void RemoveStatic(BoxCollider& collider);
  void RebuildBody(Rigidbody& body);
  void AddBodyToWorld(Rigidbody& body);
  void RemoveBodyFromWorld(Rigidbody& body);
  void SyncCollider(BoxCollider& collider);
  void SyncBody(Rigidbody& body);
  void WriteBack();
  void WakeAllBodies();
  void Detach(BoxCollider& collider);

  std::unique_ptr<detail::BulletWorld> bullet_;
  std::vector<BoxCollider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
  float fixedTimeStep_ = 0.02f;
  double accumulator_ = 0.0;
};

}  // namespace engine
