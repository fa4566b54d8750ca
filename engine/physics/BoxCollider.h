// A box-shaped collider: a card's hit box, a table spot's hit box, the
// invisible table top of the cascade. Without a Rigidbody on its object it is
// a static collider that follows its transform; with one it is part of that
// body. Triggers never collide and are never part of a body (they follow
// their transform like static colliders) but are still hit by ray casts. It joins the
// scene's PhysicsWorld while it is enabled on an active object.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct ColliderState;
}

class BoxCollider : public Component {
 public:
  BoxCollider();
  ~BoxCollider() override;

  // In the object's local space, before its scale; a size of 0 on an axis
  // (a flat hit box) is allowed.
  glm::vec3 Center() const { return center_; }
  void SetCenter(glm::vec3 center);
  glm::vec3 Size() const { return size_; }
  void SetSize(glm::vec3 size);
  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  const PhysicMaterial& Material() const { return material_; }
  void SetMaterial(const PhysicMaterial& material);

  // The body this collider is part of now, or none.
  Rigidbody* AttachedRigidbody() const;
  // The centre of the box in world space (the object's rotation and scale applied).
  glm::vec3 WorldCenter() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;

  glm::vec3 center_{0.0f};
  glm::vec3 size_{1.0f};
  bool isTrigger_ = false;
  PhysicMaterial material_;
  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<detail::ColliderState> state_;
};

}  // namespace engine
