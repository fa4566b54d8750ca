// Index: set-up and stepping; the registry of colliders and bodies; building
// Bullet objects; reading and writing transforms; ray casts.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletObjects.h"

namespace engine {

using detail::ObjectKind;
using detail::ToBullet;
using detail::ToGlm;

namespace {

// Touching surfaces use the average of their two values.
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return 0.5f * (a->getRestitution() + b->getRestitution());
}
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return 0.5f * (a->getFriction() + b->getFriction());
}

// Bodies still slower than this (per second) for two seconds go to sleep.
constexpr float kSleepLinear = 0.05f;
constexpr float kSleepAngular = 0.05f;
// A ray without end still has to end somewhere for the broadphase.
constexpr float kLongestRay = 1.0e5f;

btTransform MakeTransform(glm::vec3 position, glm::quat rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}

float Smallest(glm::vec3 v) { return std::min({v.x, v.y, v.z}); }

// Builds the collider's Bullet box for the current scale if it changed.
void BuildShape(BoxCollider& collider, detail::ColliderState& s) {
  const glm::vec3 scale = collider.GetTransform().LossyScale();
  s.builtScale = scale;
  // The absolute value keeps extents positive under a mirroring scale: size 2 at scale -3 gives 3.
  s.halfExtents = glm::abs(collider.Size() * scale) * 0.5f;
  s.scaledCenter = collider.Center() * scale;
  // Bullet gets a minimum thickness even for a flat box, while halfExtents keeps the exact 0 for
  // ray casts.
  const glm::vec3 bulletHalf = glm::max(s.halfExtents, glm::vec3(detail::kMinHalfExtent));
  // Keeping an unchanged shape also keeps the pointers that Bullet objects hold to it. Past this
  // line the old shape is freed, so the caller must give its object the new one before the world
  // uses it again.
  if (s.shape && bulletHalf == s.builtHalfExtents) return;
  s.builtHalfExtents = bulletHalf;
  s.shape = std::make_unique<btBoxShape>(ToBullet(bulletHalf));
  // Bullet keeps a box's margin inside its half extents, so a thin box needs a smaller one: a half
  // extent of 0.01 gets 0.005.
  s.shape->setMargin(std::min(0.04f, 0.5f * Smallest(bulletHalf)));
}

// Ray against one box, exact: slabs in the box's own frame. Returns the entry
// distance along the unit direction, or a negative number for a miss.
float RayBox(const btTransform& box, glm::vec3 half, glm::vec3 origin, glm::vec3 dir, float far, glm::vec3& normal) {
  // In the box's frame its faces line up with the axes. The transform only rotates and moves, so
  // distances found here are also world distances.
  const btTransform inv = box.inverse();
  const glm::vec3 o = ToGlm(inv * ToBullet(origin));
  const glm::vec3 d = ToGlm(inv.getBasis() * ToBullet(dir));
  float tEnter = -std::numeric_limits<float>::infinity();
  float tExit = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  float enterSign = 0.0f;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces would divide by nearly zero. It misses if it starts
    // outside them; otherwise this axis sets no limit.
    if (std::abs(d[i]) < 1e-9f) {
      if (std::abs(o[i]) > half[i]) return -1.0f;
      continue;
    }
    // With half extent 1, an origin at -5 and direction +1 enter at 4 and leave at 6. From 5 with
    // direction -1 the two come out as 6 and 4, so they are swapped and the entry face is the
    // positive one.
    float t1 = (-half[i] - o[i]) / d[i];
    float t2 = (half[i] - o[i]) / d[i];
    float sign = -1.0f;  // entering through the negative face
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1.0f;
    }
    // The ray is inside the box only after its latest entry and before its earliest exit, and the
    // axis of that latest entry gives the normal.
    if (t1 > tEnter) {
      tEnter = t1;
      enterAxis = i;
      enterSign = sign;
    }
    tExit = std::min(tExit, t2);
    // The comparison is strict so that a flat box, whose entry and exit are equal, can still be
    // hit.
    if (tEnter > tExit) return -1.0f;
  }
  // Behind the origin, or the origin is inside the box.
  if (enterAxis < 0 || tEnter < 0.0f || tEnter > far) return -1.0f;
  glm::vec3 local(0.0f);
  local[enterAxis] = enterSign;
  normal = ToGlm(box.getBasis() * ToBullet(local));
  return tEnter;
}

bool OnMask(const BoxCollider& collider, std::uint32_t mask) {
  const int layer = collider.Owner().Layer();
  // Shifting a 32-bit mask by a number outside 0 to 31 is undefined, so such layers match no mask.
  if (layer < 0 || layer > 31) return false;
  return (mask >> layer) & 1u;
}

// Gathers the collision objects whose bounds the ray crosses.
struct RayCandidates : btBroadphaseRayCallback {
  explicit RayCandidates(glm::vec3 dir, float far) {
    for (int i = 0; i < 3; ++i) {
      // Bullet's tree walk reads these inverses, signs and the length from the callback, so they
      // must be filled before rayTest. A zero component gets a huge inverse in place of a division
      // by zero.
      m_rayDirectionInverse[i] = dir[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
    }
    m_lambda_max = far;
  }
  bool process(const btBroadphaseProxy* proxy) override {
    // Crossing the bounds is only a first filter; RaycastAll then tests each box exactly.
    objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
  std::vector<const btCollisionObject*> objects;
};

}  // namespace

GameObject& RaycastHit::Object() const { return collider->Owner(); }
Rigidbody* RaycastHit::AttachedRigidbody() const { return collider->AttachedRigidbody(); }

// ---------------------------------------------------------------------------
// Set-up and stepping

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<detail::BulletWorld>()) {
  // These hooks are global to Bullet, not part of one world, so they affect every Bullet world in
  // the process.
  gCalculateCombinedRestitutionCallback = &AverageRestitution;
  gCalculateCombinedFrictionCallback = &AverageFriction;
  bullet_->world.setGravity(ToBullet(gravity_));
  // Static colliders are refreshed one by one when their transform moves.
  bullet_->world.setForceUpdateAllAabbs(false);
  // Contacts that close more slowly than this do not bounce, which lets objects come to rest.
  bullet_->world.getSolverInfo().m_restitutionVelocityThreshold = 1.0f;
}

PhysicsWorld::~PhysicsWorld() {
  // Components own their Bullet objects and may be destroyed after this world, so the objects
  // leave it now, and the null world_ keeps the components from calling back into it.
  for (Rigidbody* body : bodies_) {
    RemoveBodyFromWorld(*body);
    body->world_ = nullptr;
  }
  for (BoxCollider* collider : colliders_) {
    RemoveStatic(*collider);
    collider->state_->body = nullptr;
    collider->world_ = nullptr;
  }
}

void PhysicsWorld::SetFixedTimeStep(float seconds) {
  assert(seconds > 0.0f && "the fixed time step must be positive");
  fixedTimeStep_ = seconds;
}

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
  gravity_ = gravity;
  bullet_->world.setGravity(ToBullet(gravity));
  // Bullet's own setGravity passes the new value on only to awake bodies, so the sleeping ones
  // receive it here, before they are woken.
  for (Rigidbody* body : bodies_) {
    if (body->state_->body && body->useGravity_) body->state_->body->setGravity(ToBullet(gravity));
  }
  WakeAllBodies();
}

float PhysicsWorld::BounceThreshold() const { return bullet_->world.getSolverInfo().m_restitutionVelocityThreshold; }

void PhysicsWorld::SetBounceThreshold(float speed) { bullet_->world.getSolverInfo().m_restitutionVelocityThreshold = speed; }

void PhysicsWorld::Step(Time& time) {
  accumulator_ += time.DeltaTime();
  // With a maximum frame time of 0.33 and a step of 0.02 this is 17 + 1 = 18, enough for the
  // longest frame plus what was carried over.
  const int maxSteps = static_cast<int>(std::ceil(time.MaximumDeltaTime() / fixedTimeStep_)) + 1;
  int steps = 0;
  // A frame of 0.05 at a step of 0.02 runs two steps and carries 0.01 over. The small tolerance
  // lets a sum that rounding left just short still count as a whole step.
  while (accumulator_ + 1e-7 >= fixedTimeStep_ && steps < maxSteps) {
    accumulator_ -= fixedTimeStep_;
    ++steps;
  }
  // When the cap is reached, the time left is cut to one step at most, so a backlog cannot grow
  // from frame to frame.
  if (steps == maxSteps) accumulator_ = std::min(accumulator_, static_cast<double>(fixedTimeStep_));
  if (steps == 0) return;
  SyncTransforms();
  // Zero substeps makes Bullet advance by exactly this time, with no accumulator of its own. It
  // clears applied forces at the end of each call, so a force acts during one step only.
  for (int i = 0; i < steps; ++i) bullet_->world.stepSimulation(fixedTimeStep_, 0);
  WriteBack();
}

// Advances by one step of the given length, outside the accumulator that Step uses.
void PhysicsWorld::Simulate(float seconds) {
  SyncTransforms();
  bullet_->world.stepSimulation(seconds, 0);
  WriteBack();
}

// ---------------------------------------------------------------------------
// Registry

void PhysicsWorld::AddCollider(BoxCollider& collider) {
  // Adding twice does nothing, so colliders_ holds no duplicates.
  if (collider.world_ == this) return;
  collider.world_ = this;
  colliders_.push_back(&collider);
  if (!collider.isTrigger_) {
    if (Rigidbody* body = FindBodyFor(collider)) {
      AttachToBody(collider, *body);
      return;
    }
  }
  MakeStatic(collider);
}

void PhysicsWorld::RemoveCollider(BoxCollider& collider) {
  if (collider.world_ != this) return;
  // Detach leaves the link to the body in place, as it is needed just below. The body's shape
  // still refers to this collider's box until RebuildBody replaces it, so that has to happen
  // before the collider's state is destroyed.
  Detach(collider);
  if (Rigidbody* body = collider.state_->body) {
    collider.state_->body = nullptr;
    std::erase(body->state_->colliders, &collider);
    RebuildBody(*body);
  }
}

// Takes the collider out of the world without touching its object (which may be going away).
void PhysicsWorld::Detach(BoxCollider& collider) {
  std::erase(colliders_, &collider);
  RemoveStatic(collider);
  collider.world_ = nullptr;
}

void PhysicsWorld::OnColliderChanged(BoxCollider& collider) {
  // Registering afresh lets a changed trigger flag move the collider between its body and the
  // static colliders, and rebuilds its shape on the way.
  RemoveCollider(collider);
  AddCollider(collider);
}

Rigidbody* PhysicsWorld::FindBodyFor(const BoxCollider& collider) const {
  for (Rigidbody* body : bodies_) {
    // A body belongs only to the colliders on its own object, and one already marked destroyed
    // takes no new ones.
    if (&body->Owner() == &collider.Owner() && !body->IsDestroyed()) return body;
  }
  return nullptr;
}

void PhysicsWorld::AttachToBody(BoxCollider& collider, Rigidbody& body) {
  // The static object has to go first, or the same box would be in the world twice.
  RemoveStatic(collider);
  collider.state_->body = &body;
  body.state_->colliders.push_back(&collider);
  RebuildBody(body);
}

void PhysicsWorld::MakeStatic(BoxCollider& collider) {
  detail::ColliderState& s = *collider.state_;
  s.body = nullptr;
  BuildShape(collider, s);
  if (!s.object) s.object = std::make_unique<btCollisionObject>();
  btCollisionObject& object = *s.object;
  object.setCollisionShape(s.shape.get());
  object.setUserPointer(&collider);
  object.setUserIndex(static_cast<int>(ObjectKind::StaticCollider));
  object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                           (collider.isTrigger_ ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
  object.setFriction(collider.material_.friction);
  object.setRestitution(collider.material_.bounciness);
  const Transform& t = collider.GetTransform();
  // SyncCollider compares against this pose to tell whether the transform has moved since.
  s.readPosition = t.Position();
  s.readRotation = t.Rotation();
  // A Bullet box is centred on its own origin, so the object sits at the box's centre, not at the
  // transform's position. The scale is already in scaledCenter.
  object.setWorldTransform(MakeTransform(s.readPosition + s.readRotation * s.scaledCenter, s.readRotation));
  // Triggers pair with nothing: they are only there for ray casts.
  if (collider.isTrigger_) {
    bullet_->world.addCollisionObject(&object, btBroadphaseProxy::SensorTrigger, 0);
  } else {
    // The mask leaves out other static objects, which need no contacts among themselves.
    bullet_->world.addCollisionObject(&object, btBroadphaseProxy::StaticFilter,
                                      btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    WakeAllBodies();
  }
  s.inWorld = true;
}

void PhysicsWorld::RemoveStatic(BoxCollider& collider) {
  detail::ColliderState& s = *collider.state_;
  // Colliders that are part of a body have no object of their own in the world, so for them this
  // does nothing.
  if (!s.inWorld) return;
  bullet_->world.removeCollisionObject(s.object.get());
  s.inWorld = false;
  // A sleeping body may have been resting on this collider and must notice that it is gone.
  if (!collider.isTrigger_) WakeAllBodies();
}

void PhysicsWorld::AddBody(Rigidbody& body) {
  if (body.world_ == this) return;
  // The loop runs over a copy because RemoveBody erases from bodies_.
  for (Rigidbody* other : std::vector<Rigidbody*>(bodies_)) {
    if (&other->Owner() != &body.Owner()) continue;
    if (!other->IsDestroyed()) {
      Log::Error("'", body.Owner().Name(), "' already has a rigid body; the second one is ignored");
      return;
    }
    RemoveBody(*other);  // on its way out: it hands its colliders over now
  }
  body.world_ = this;
  bodies_.push_back(&body);

  detail::BodyState& bs = *body.state_;
  const Transform& t = body.GetTransform();
  bs.knownPosition = t.Position();
  bs.knownRotation = t.Rotation();
  // A Bullet body needs a shape even when it has no colliders; this tiny sphere fills that role
  // and AddBodyToWorld lets it touch nothing.
  bs.placeholder = std::make_unique<btSphereShape>(detail::kMinHalfExtent);
  bs.motion = std::make_unique<btDefaultMotionState>(MakeTransform(bs.knownPosition, bs.knownRotation));
  btRigidBody::btRigidBodyConstructionInfo info(body.mass_, bs.motion.get(), bs.placeholder.get());
  bs.body = std::make_unique<btRigidBody>(info);
  bs.body->setUserPointer(&body);
  bs.body->setUserIndex(static_cast<int>(ObjectKind::Body));
  bs.body->setSleepingThresholds(kSleepLinear, kSleepAngular);

  // Colliders that were registered before the body stand in the world as static ones; they move
  // over to the body here.
  for (BoxCollider* collider : colliders_) {
    if (&collider->Owner() != &body.Owner() || collider->isTrigger_) continue;
    RemoveStatic(*collider);
    collider->state_->body = &body;
    bs.colliders.push_back(collider);
  }
  RebuildBody(body);

  // What was asked before the body existed.
  Rigidbody::Pending pending = body.pending_;
  // Cleared so that the same push is not applied again later. The values go in after RebuildBody
  // because Bullet multiplies forces by the axis factors set there; a kinematic body drops them.
  body.pending_ = {};
  if (!body.isKinematic_) {
    bs.body->setLinearVelocity(ToBullet(pending.velocity));
    bs.body->setAngularVelocity(ToBullet(pending.angularVelocity));
    bs.body->applyCentralForce(ToBullet(pending.force));
    bs.body->applyTorque(ToBullet(pending.torque));
  }
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
  if (body.world_ != this) return;
  detail::BodyState& bs = *body.state_;
  RemoveBodyFromWorld(body);
  std::erase(bodies_, &body);
  body.world_ = nullptr;
  if (bs.body) {
    // Kept for the next time the body is switched on.
    body.pending_.velocity = ToGlm(bs.body->getLinearVelocity());
    body.pending_.angularVelocity = ToGlm(bs.body->getAngularVelocity());
  }
  // The list is emptied before the colliders become static again, so the body no longer lists
  // them. The Bullet body is then freed before the motion state and compound it points to.
  const auto colliders = std::move(bs.colliders);
  bs.colliders.clear();
  bs.body.reset();
  bs.motion.reset();
  bs.compound.reset();
  for (BoxCollider* collider : colliders) {
    collider->state_->body = nullptr;
    // Colliders that have themselves left this world are only unlinked, not made static.
    if (collider->world_ == this) MakeStatic(*collider);
  }
}

void PhysicsWorld::AddBodyToWorld(Rigidbody& body) {
  detail::BodyState& bs = *body.state_;
  if (bs.inWorld || !bs.body) return;
  if (bs.colliders.empty()) {
    bullet_->world.addRigidBody(bs.body.get(), btBroadphaseProxy::DefaultFilter, 0);  // collides with nothing
  } else {
    // Without explicit filters Bullet picks them from the collision flags, putting kinematic
    // bodies with the static group, so the flags must be set before this call.
    bullet_->world.addRigidBody(bs.body.get());
  }
  bs.inWorld = true;
}

void PhysicsWorld::RemoveBodyFromWorld(Rigidbody& body) {
  detail::BodyState& bs = *body.state_;
  if (!bs.inWorld) return;
  bullet_->world.removeRigidBody(bs.body.get());
  bs.inWorld = false;
  WakeAllBodies();
}

// Applies the shape and every setting of the component to its Bullet body.
void PhysicsWorld::RebuildBody(Rigidbody& body) {
  detail::BodyState& bs = *body.state_;
  if (!bs.body) return;
  btRigidBody& rb = *bs.body;
  // Bullet fixes a body's filters and bounds when it is added, so the body leaves the world while
  // its shape, mass and flags change and rejoins near the end.
  RemoveBodyFromWorld(body);

  bs.builtScale = body.GetTransform().LossyScale();
  float smallest = std::numeric_limits<float>::infinity();
  btCollisionShape* shape = bs.placeholder.get();
  auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(bs.colliders.size()));
  for (BoxCollider* collider : bs.colliders) {
    detail::ColliderState& s = *collider->state_;
    BuildShape(*collider, s);
    // Children need no rotation of their own, since each box shares the object's axes.
    compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBullet(s.scaledCenter)), s.shape.get());
    // The built extents are used because they stay above zero even for a flat box.
    smallest = std::min(smallest, Smallest(s.builtHalfExtents));
  }
  // A single centred box is the body's shape itself: Bullet sweeps only convex
  // shapes for continuous detection, and a compound is not one.
  if (bs.colliders.size() == 1 && bs.colliders.front()->state_->scaledCenter == glm::vec3(0.0f)) {
    shape = bs.colliders.front()->state_->shape.get();
  } else if (!bs.colliders.empty()) {
    shape = compound.get();
  }
  // The new shape is set before the next line frees the old compound, so the body does not point
  // to a freed shape.
  rb.setCollisionShape(shape);
  bs.compound = std::move(compound);

  // Bullet has one friction and one restitution per body, so the first collider's material stands
  // for all of them.
  const PhysicMaterial material = bs.colliders.empty() ? PhysicMaterial{} : bs.colliders.front()->material_;
  rb.setFriction(material.friction);
  rb.setRestitution(material.bounciness);

  int flags = rb.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (body.isKinematic_) {
    rb.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    rb.setMassProps(0.0f, btVector3(0, 0, 0));
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
    // A kinematic body must not fall asleep, or Bullet would stop picking up its motion.
    rb.setActivationState(DISABLE_DEACTIVATION);
  } else {
    rb.setCollisionFlags(flags);
    btVector3 inertia(0, 0, 0);
    // Bullet treats a mass of 0 as immovable, so a dynamic body gets at least a tiny one.
    const float mass = std::max(body.mass_, 1e-6f);
    shape->calculateLocalInertia(mass, inertia);
    rb.setMassProps(mass, inertia);
    // The plain setter refuses to leave DISABLE_DEACTIVATION, so a body that was kinematic has to
    // be forced back.
    rb.forceActivationState(ACTIVE_TAG);
    rb.setDeactivationTime(0.0f);
  }
  rb.updateInertiaTensor();

  const std::uint32_t c = body.constraints_;
  // A factor of 0 cancels what forces and contacts do along or around that axis.
  rb.setLinearFactor(btVector3(c & kFreezePositionX ? 0 : 1, c & kFreezePositionY ? 0 : 1, c & kFreezePositionZ ? 0 : 1));
  rb.setAngularFactor(btVector3(c & kFreezeRotationX ? 0 : 1, c & kFreezeRotationY ? 0 : 1, c & kFreezeRotationZ ? 0 : 1));
  rb.setDamping(std::clamp(body.drag_, 0.0f, 1.0f), std::clamp(body.angularDrag_, 0.0f, 1.0f));

  // Continuous detection sweeps a sphere inside the body along each step's move.
  if (body.collisionDetection_ == CollisionDetectionMode::Continuous && !bs.colliders.empty()) {
    // With a smallest half extent of 0.1, a move of more than 0.1 in one step is swept with a
    // sphere of radius 0.09. A threshold of 0, as below, turns sweeping off.
    rb.setCcdMotionThreshold(smallest);
    rb.setCcdSweptSphereRadius(0.9f * smallest);
  } else {
    rb.setCcdMotionThreshold(0.0f);
    rb.setCcdSweptSphereRadius(0.0f);
  }

  int bodyFlags = rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
  if (!body.useGravity_) bodyFlags |= BT_DISABLE_WORLD_GRAVITY;
  // Adding a body hands it the world's gravity unless this flag is set, so the flag comes before
  // AddBodyToWorld.
  rb.setFlags(bodyFlags);
  AddBodyToWorld(body);
  // Bullet stores gravity as a force scaled by the mass, so this must follow setMassProps.
  rb.setGravity(body.useGravity_ ? ToBullet(gravity_) : btVector3(0, 0, 0));
  rb.activate(true);
}

void PhysicsWorld::WakeAllBodies() {
  for (Rigidbody* body : bodies_) {
    if (body->state_->body && body->state_->inWorld && !body->isKinematic_) body->state_->body->activate(true);
  }
}

// ---------------------------------------------------------------------------
// Transforms in and out

void PhysicsWorld::SyncTransforms() {
  for (Rigidbody* body : bodies_) SyncBody(*body);
  for (BoxCollider* collider : colliders_) {
    // Colliders in a body move with it; only the free ones read their own transform.
    if (!collider->state_->body) SyncCollider(*collider);
  }
}

void PhysicsWorld::SyncCollider(BoxCollider& collider) {
  detail::ColliderState& s = *collider.state_;
  if (!s.inWorld) return;
  const Transform& t = collider.GetTransform();
  // A new scale needs a new shape, and MakeStatic reads the current pose as well.
  if (t.LossyScale() != s.builtScale) {
    RemoveStatic(collider);
    MakeStatic(collider);
    return;
  }
  const glm::vec3 position = t.Position();
  const glm::quat rotation = t.Rotation();
  if (position == s.readPosition && rotation == s.readRotation) return;
  s.readPosition = position;
  s.readRotation = rotation;
  s.object->setWorldTransform(MakeTransform(position + rotation * s.scaledCenter, rotation));
  // Bounds are not refreshed automatically for static objects here, so without this call contacts
  // and rays would look for the box at its old place.
  bullet_->world.updateSingleAabb(s.object.get());
}

void PhysicsWorld::SyncBody(Rigidbody& body) {
  detail::BodyState& bs = *body.state_;
  if (!bs.body || !bs.inWorld) return;
  const Transform& t = body.GetTransform();
  if (t.LossyScale() != bs.builtScale) RebuildBody(body);
  const glm::vec3 position = t.Position();
  const glm::quat rotation = t.Rotation();
  // The known pose is the one WriteBack last stored, so the simulation's own result is not taken
  // for a move made by code.
  if (position == bs.knownPosition && rotation == bs.knownRotation) return;
  // Moved by code (or, for a kinematic body, by its animation): the body goes there.
  bs.knownPosition = position;
  bs.knownRotation = rotation;
  const btTransform transform = MakeTransform(position, rotation);
  btRigidBody& rb = *bs.body;
  bs.motion->setWorldTransform(transform);
  rb.setWorldTransform(transform);
  // For a kinematic body the previous interpolation pose is left alone: Bullet compares it with
  // the new one to work out the velocity with which the body pushes others. A dynamic body simply
  // jumps, so both poses are set.
  if (!body.isKinematic_) {
    rb.setInterpolationWorldTransform(transform);
    rb.activate(true);
  }
  bullet_->world.updateSingleAabb(&rb);
}

void PhysicsWorld::WriteBack() {
  for (Rigidbody* body : bodies_) {
    detail::BodyState& bs = *body->state_;
    // Kinematic bodies take their pose from the transform, so writing it back would work against
    // the code or animation that moves them.
    if (!bs.body || !bs.inWorld || body->isKinematic_ || !bs.body->isActive()) continue;
    const btTransform& transform = bs.body->getWorldTransform();
    Transform& t = body->GetTransform();
    t.SetPosition(ToGlm(transform.getOrigin()));
    t.SetRotation(glm::normalize(ToGlm(transform.getRotation())));
    // Read back from the transform rather than copied from Bullet, so that any rounding in the
    // setters does not look like a move in the next SyncBody.
    bs.knownPosition = t.Position();
    bs.knownRotation = t.Rotation();
  }
}

// ---------------------------------------------------------------------------
// Ray casts

std::vector<RaycastHit> PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                 std::uint32_t layerMask) {
  std::vector<RaycastHit> hits;
  const float length = glm::length(direction);
  // Written as negations so that NaN is turned away along with zero and negative values.
  if (!(length > 0.0f) || !(maxDistance > 0.0f)) return hits;
  // Brings in moves made since the last step, so the ray meets objects where their transforms are
  // now.
  SyncTransforms();
  const glm::vec3 dir = direction / length;
  const float far = std::min(maxDistance, kLongestRay);
  RayCandidates candidates(dir, far);
  bullet_->broadphase.rayTest(ToBullet(origin), ToBullet(origin + dir * far), candidates);

  auto test = [&](BoxCollider& collider, const btTransform& box) {
    if (!OnMask(collider, layerMask) || !collider.IsActiveAndEnabled()) return;
    glm::vec3 normal;
    // Since dir has unit length, t is a distance in world units however long the given direction
    // was. A box that contains the origin is not reported.
    const float t = RayBox(box, collider.state_->halfExtents, origin, dir, far, normal);
    if (t >= 0.0f) hits.push_back(RaycastHit{&collider, origin + dir * t, t, normal});
  };
  for (const btCollisionObject* object : candidates.objects) {
    if (object->getUserIndex() == static_cast<int>(ObjectKind::StaticCollider)) {
      test(*static_cast<BoxCollider*>(object->getUserPointer()), object->getWorldTransform());
    } else if (object->getUserIndex() == static_cast<int>(ObjectKind::Body)) {
      auto* body = static_cast<Rigidbody*>(object->getUserPointer());
      for (BoxCollider* collider : body->state_->colliders) {
        // The same offset places the box inside the compound; for a single centred box it is zero,
        // so both kinds of body shape are covered.
        const btTransform offset(btQuaternion::getIdentity(), ToBullet(collider->state_->scaledCenter));
        test(*collider, object->getWorldTransform() * offset);
      }
    }
  }
  // Candidates arrive in the order of Bullet's tree, not by distance; Raycast relies on this sort
  // to find the nearest hit in front.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                std::uint32_t layerMask) {
  auto hits = RaycastAll(origin, direction, maxDistance, layerMask);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

}  // namespace engine
