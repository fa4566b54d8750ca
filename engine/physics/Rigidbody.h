// A physics body: makes its object fall, bounce and fly under forces. Added to
// and removed from any object at run time (the end-of-match effects give the
// cards one and take it away). The BoxColliders on the same object are its
// shape; without any it collides with nothing but still moves.
//
// A dynamic body writes its position and rotation back to its transform after
// the fixed steps of each frame; moving the transform by code teleports the body there. A
// kinematic body is not moved by physics: it follows its transform and pushes
// dynamic bodies out of the way.
//
// Explosion force (AddExplosionForce): with d the distance from the explosion
// point to the body's centre,
//   push = strength * (1 - d / radius)   for d < radius, none beyond
//   (a radius of 0 or less pushes with the full strength at any distance),
// along the direction from the explosion point (lowered by upwardsModifier
// along y, which tilts the push upwards) to the body's centre, given in the
// chosen ForceMode (Force by default, so it acts over one step).
#pragma once

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/physics/ForceMode.h"

namespace engine {

class PhysicsWorld;
namespace detail {
struct BodyState;
}

// Axes on which the body may not move or turn (world axes).
enum RigidbodyConstraints : std::uint32_t {
  kFreezeNone = 0,
  kFreezePositionX = 1u << 1,
  kFreezePositionY = 1u << 2,
  kFreezePositionZ = 1u << 3,
  kFreezeRotationX = 1u << 4,
  kFreezeRotationY = 1u << 5,
  kFreezeRotationZ = 1u << 6,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);
  bool IsKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  CollisionDetectionMode GetCollisionDetectionMode() const { return collisionDetection_; }
  // Continuous detection needs a convex shape: it applies to a body of one box
  // collider centred on its object (a card); others are detected discretely.
  void SetCollisionDetectionMode(CollisionDetectionMode mode);
  std::uint32_t Constraints() const { return constraints_; }
  void SetConstraints(std::uint32_t constraints);
  // Freezes (or frees) the rotation about all three axes.
  void SetFreezeRotation(bool freeze);

  float Mass() const { return mass_; }
  void SetMass(float mass);
  // Fractions of the linear and angular velocity lost per second, 0 to 1.
  float Drag() const { return drag_; }
  void SetDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);

  // World units per second; radians per second about each world axis.
  glm::vec3 Velocity() const;
  void SetVelocity(glm::vec3 velocity);
  glm::vec3 AngularVelocity() const;
  void SetAngularVelocity(glm::vec3 velocity);
  // Where physics has the body (equals the transform after each step).
  glm::vec3 Position() const;
  glm::quat Rotation() const;

  void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  // Pushes at a world point: off the centre it also turns the body, unless rotation is frozen.
  void AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode = ForceMode::Force);
  void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
  void AddExplosionForce(float strength, glm::vec3 position, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  // A body left still for a while sleeps (costs nothing) until pushed or touched.
  bool IsSleeping() const;
  void WakeUp();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class BoxCollider;

  void ApplySettings();
  // Pushes given before the body joined the world wait here.
  struct Pending {
    glm::vec3 velocity{0.0f};
    glm::vec3 angularVelocity{0.0f};
    glm::vec3 force{0.0f};
    glm::vec3 torque{0.0f};
  };

  bool useGravity_ = true;
  bool isKinematic_ = false;
  CollisionDetectionMode collisionDetection_ = CollisionDetectionMode::Discrete;
  std::uint32_t constraints_ = kFreezeNone;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  Pending pending_;
  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<detail::BodyState> state_;
};

}  // namespace engine
