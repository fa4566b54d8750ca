#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletObjects.h"

namespace engine {

using detail::ToBullet;
using detail::ToGlm;

Rigidbody::Rigidbody() : state_(std::make_unique<detail::BodyState>()) {}

Rigidbody::~Rigidbody() {
  if (world_) world_->RemoveBody(*this);
}

void Rigidbody::OnEnable() { GetScene().Physics().AddBody(*this); }

void Rigidbody::OnDisable() {
  if (world_) world_->RemoveBody(*this);
}

void Rigidbody::ApplySettings() {
  if (world_) world_->RebuildBody(*this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
  useGravity_ = useGravity;
  ApplySettings();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  isKinematic_ = kinematic;
  ApplySettings();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
  collisionDetection_ = mode;
  ApplySettings();
}

void Rigidbody::SetConstraints(std::uint32_t constraints) {
  constraints_ = constraints;
  ApplySettings();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  SetConstraints(freeze ? (constraints_ | kFreezeRotation) : (constraints_ & ~static_cast<std::uint32_t>(kFreezeRotation)));
}

void Rigidbody::SetMass(float mass) {
  mass_ = mass > 0.0f ? mass : 1e-6f;
  ApplySettings();
}

void Rigidbody::SetDrag(float drag) {
  drag_ = drag;
  ApplySettings();
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  ApplySettings();
}

glm::vec3 Rigidbody::Velocity() const {
  return state_->body ? ToGlm(state_->body->getLinearVelocity()) : pending_.velocity;
}

void Rigidbody::SetVelocity(glm::vec3 velocity) {
  if (btRigidBody* rb = state_->body.get()) {
    if (isKinematic_) return;
    rb->setLinearVelocity(ToBullet(velocity));
    rb->activate(true);
  } else {
    pending_.velocity = velocity;
  }
}

glm::vec3 Rigidbody::AngularVelocity() const {
  return state_->body ? ToGlm(state_->body->getAngularVelocity()) : pending_.angularVelocity;
}

void Rigidbody::SetAngularVelocity(glm::vec3 velocity) {
  if (btRigidBody* rb = state_->body.get()) {
    if (isKinematic_) return;
    rb->setAngularVelocity(ToBullet(velocity) * rb->getAngularFactor());
    rb->activate(true);
  } else {
    pending_.angularVelocity = velocity;
  }
}

glm::vec3 Rigidbody::Position() const {
  return state_->body ? ToGlm(state_->body->getWorldTransform().getOrigin()) : GetTransform().Position();
}

glm::quat Rigidbody::Rotation() const {
  return state_->body ? ToGlm(state_->body->getWorldTransform().getRotation()) : GetTransform().Rotation();
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
  if (isKinematic_) return;
  btRigidBody* rb = state_->body.get();
  if (!rb) {
    switch (mode) {
      case ForceMode::Force: pending_.force += force; break;
      case ForceMode::Acceleration: pending_.force += force * mass_; break;
      case ForceMode::Impulse: pending_.velocity += force / mass_; break;
      case ForceMode::VelocityChange: pending_.velocity += force; break;
    }
    return;
  }
  const btVector3 f = ToBullet(force);
  switch (mode) {
    case ForceMode::Force: rb->applyCentralForce(f); break;
    case ForceMode::Acceleration: rb->applyCentralForce(f * mass_); break;
    case ForceMode::Impulse: rb->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: rb->applyCentralImpulse(f * mass_); break;
  }
  rb->activate(true);
}

void Rigidbody::AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode) {
  btRigidBody* rb = state_->body.get();
  if (!rb || isKinematic_) {
    AddForce(force, mode);
    return;
  }
  const btVector3 f = ToBullet(force);
  const btVector3 arm = ToBullet(position) - rb->getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::Force: rb->applyForce(f, arm); break;
    case ForceMode::Acceleration: rb->applyForce(f * mass_, arm); break;
    case ForceMode::Impulse: rb->applyImpulse(f, arm); break;
    case ForceMode::VelocityChange: rb->applyImpulse(f * mass_, arm); break;
  }
  rb->activate(true);
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
  if (isKinematic_) return;
  btRigidBody* rb = state_->body.get();
  if (!rb) {
    pending_.torque += torque;
    return;
  }
  const btVector3 t = ToBullet(torque);
  switch (mode) {
    case ForceMode::Force: rb->applyTorque(t); break;
    case ForceMode::Impulse: rb->applyTorqueImpulse(t); break;
    case ForceMode::Acceleration:
    case ForceMode::VelocityChange: {
      // Independent of the inertia: a change of angular velocity (per step for Acceleration).
      const btScalar scale = mode == ForceMode::Acceleration ? (world_ ? world_->FixedTimeStep() : 0.02f) : 1.0f;
      rb->setAngularVelocity(rb->getAngularVelocity() + t * rb->getAngularFactor() * scale);
      break;
    }
  }
  rb->activate(true);
}

void Rigidbody::AddExplosionForce(float strength, glm::vec3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  const glm::vec3 centre = Position();
  const float distance = glm::length(centre - position);
  float falloff = 1.0f;
  if (radius > 0.0f) {
    if (distance >= radius) return;
    falloff = 1.0f - distance / radius;
  }
  glm::vec3 direction = centre - (position - glm::vec3(0.0f, upwardsModifier, 0.0f));
  const float length = glm::length(direction);
  direction = length > 1e-6f ? direction / length : glm::vec3(0.0f, 1.0f, 0.0f);
  AddForce(direction * (strength * falloff), mode);
}

bool Rigidbody::IsSleeping() const { return state_->body && !state_->body->isActive(); }

void Rigidbody::WakeUp() {
  if (state_->body) state_->body->activate(true);
}

}  // namespace engine
