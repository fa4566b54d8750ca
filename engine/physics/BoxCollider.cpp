/*
 * Holds a box's geometry, trigger flag and surface, and tells the physics world when they change.
 * Enabling registers the collider there; disabling or destroying it unregisters it. While world_
 * is null the setters only store values, which the next registration reads.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletObjects.h"

namespace engine {

BoxCollider::BoxCollider() : state_(std::make_unique<detail::ColliderState>()) {}

BoxCollider::~BoxCollider() {
  if (world_) world_->RemoveCollider(*this);
}

void BoxCollider::SetCenter(glm::vec3 center) {
  center_ = center;
  if (world_) world_->OnColliderChanged(*this);
}

void BoxCollider::SetSize(glm::vec3 size) {
  size_ = size;
  if (world_) world_->OnColliderChanged(*this);
}

void BoxCollider::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  if (world_) world_->OnColliderChanged(*this);
}

void BoxCollider::SetMaterial(const PhysicMaterial& material) {
  material_ = material;
  if (world_) world_->OnColliderChanged(*this);
}

Rigidbody* BoxCollider::AttachedRigidbody() const { return state_->body; }

glm::vec3 BoxCollider::WorldCenter() const {
  const Transform& t = GetTransform();
  // Scale acts before rotation: a centre of (1, 0, 0) at scale 2, unrotated, lies 2 units along x
  // from the object's position.
  return t.Position() + t.Rotation() * (center_ * t.LossyScale());
}

void BoxCollider::OnEnable() { GetScene().Physics().AddCollider(*this); }

void BoxCollider::OnDisable() {
  if (world_) world_->RemoveCollider(*this);
}

}  // namespace engine
