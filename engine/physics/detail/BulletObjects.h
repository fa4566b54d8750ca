// Internal to engine/physics: the Bullet objects behind each component and the
// conversions between glm and Bullet. Nothing outside engine/physics includes it.
#pragma once

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class BoxCollider;
class Rigidbody;

namespace detail {

inline btVector3 ToBullet(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

// What a collision object's user index says its user pointer is.
enum class ObjectKind : int { StaticCollider = 1, Body = 2 };

// Thinnest box Bullet is given: flat hit boxes get this thickness for contacts
// (ray casts still use the true size).
constexpr float kMinHalfExtent = 0.005f;

struct ColliderState {
  // The box as Bullet sees it, built for these values.
  std::unique_ptr<btBoxShape> shape;
  glm::vec3 builtHalfExtents{-1.0f};
  glm::vec3 builtScale{0.0f};
  // True half extents in world units (scale applied; may be 0 on an axis).
  glm::vec3 halfExtents{0.0f};
  glm::vec3 scaledCenter{0.0f};
  // Used while the collider belongs to no body.
  std::unique_ptr<btCollisionObject> object;
  bool inWorld = false;
  Rigidbody* body = nullptr;
  // The transform last read, to skip unchanged ones.
  glm::vec3 readPosition{0.0f};
  glm::quat readRotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool everRead = false;
};

struct BodyState {
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btSphereShape> placeholder;  // the shape of a body without colliders
  std::unique_ptr<btDefaultMotionState> motion;
  std::unique_ptr<btRigidBody> body;
  std::vector<BoxCollider*> colliders;
  bool inWorld = false;
  glm::vec3 builtScale{0.0f};
  // The transform as read back after the last write (or read), to notice moves made by code.
  glm::vec3 knownPosition{0.0f};
  glm::quat knownRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// Bullet's pools of contact manifolds and collision algorithms are made whole up front (4096 of
// each by default, about 4 MB); a table's fifty-odd bodies use a fraction, and past the pool the
// dispatcher allocates one at a time.
inline btDefaultCollisionConstructionInfo TablePools() {
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = 512;
  pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return pools;
}

struct BulletWorld {
  btDefaultCollisionConfiguration configuration{TablePools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace detail
}  // namespace engine
