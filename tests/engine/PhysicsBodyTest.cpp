// Rigid bodies in the scene's physics world, on fixed 50 Hz steps of game time:
// falling and bouncing, explosion pushes, frozen rotation, the time scale, and
// bodies added to and removed from objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;
const glm::vec3 kCardSize{1.0f, 1.4f, 0.01f};

struct PhysicsFixture : ::testing::Test {
  Scene scene;

  GameObject& Card(const char* name, glm::vec3 position) {
    GameObject& card = scene.CreateObject(name);
    card.GetTransform().SetPosition(position);
    card.AddComponent<BoxCollider>().SetSize(kCardSize);
    return card;
  }
  // A solid box whose top face is at y = 0 (the invisible table top).
  GameObject& TableTop() {
    GameObject& table = scene.CreateObject("TableTop");
    table.GetTransform().SetPosition({0.0f, -1.0f, 0.0f});
    table.AddComponent<BoxCollider>().SetSize({40.0f, 2.0f, 40.0f});
    return table;
  }
  Rigidbody& Body(GameObject& object, bool gravity, CollisionDetectionMode mode = CollisionDetectionMode::Discrete) {
    auto& body = object.AddComponent<Rigidbody>();
    body.SetUseGravity(gravity);
    body.SetCollisionDetectionMode(mode);
    return body;
  }
  void Seconds(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / kStep));
    for (int i = 0; i < frames; ++i) scene.Tick(kStep);
  }
};

// ---------------------------------------------------------------------------
// Falling onto the table top
// ---------------------------------------------------------------------------

struct DropCase {
  CollisionDetectionMode mode;
  float bounciness;
};

class PhysicsDrop : public PhysicsFixture, public ::testing::WithParamInterface<DropCase> {};

TEST_P(PhysicsDrop, BouncyCardComesBackUpThenRestsOnTheTableTop) {
  TableTop();
  GameObject& card = Card("ACE SPADES", {0.0f, 3.0f, 0.0f});
  card.GetComponent<BoxCollider>()->SetMaterial({.bounciness = GetParam().bounciness, .friction = 0.6f});
  Rigidbody& body = Body(card, true, GetParam().mode);
  body.SetFreezeRotation(true);

  const float restY = kCardSize.y / 2.0f;
  bool landed = false;
  bool roseAgain = false;
  float peakAfterBounce = -1.0f;
  float lowest = 10.0f;
  for (int i = 0; i < 100; ++i) {  // two seconds
    scene.Tick(kStep);
    const float y = card.GetTransform().Position().y;
    lowest = std::min(lowest, y);
    if (!landed && body.Velocity().y > 0.0f) landed = true;
    if (landed && body.Velocity().y > 0.5f) roseAgain = true;
    if (landed) peakAfterBounce = std::max(peakAfterBounce, y);
  }
  EXPECT_TRUE(roseAgain);
  EXPECT_GT(peakAfterBounce, restY + 0.3f) << "the bounce lifts the card well off the table";
  EXPECT_GT(lowest, restY - 0.1f) << "the card does not sink into the table";

  Seconds(4.0f);
  EXPECT_NEAR(card.GetTransform().Position().y, restY, 0.02f);
  EXPECT_LT(glm::length(body.Velocity()), 0.02f);
  EXPECT_NEAR(card.GetTransform().Position().x, 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Modes, PhysicsDrop,
                         ::testing::Values(DropCase{CollisionDetectionMode::Continuous, 0.8f},
                                           DropCase{CollisionDetectionMode::Discrete, 0.8f},
                                           DropCase{CollisionDetectionMode::Continuous, 1.0f}));

TEST_F(PhysicsFixture, CardWithoutBouncinessDoesNotBounceOffAPlainTable) {
  TableTop();
  GameObject& card = Card("TWO HEARTS", {0.0f, 3.0f, 0.0f});
  Rigidbody& body = Body(card, true);
  body.SetFreezeRotation(true);
  float peakAfterContact = -1.0f;
  bool touched = false;
  for (int i = 0; i < 150; ++i) {
    scene.Tick(kStep);
    const float y = card.GetTransform().Position().y;
    if (y < kCardSize.y / 2.0f + 0.05f) touched = true;
    if (touched) peakAfterContact = std::max(peakAfterContact, y);
  }
  EXPECT_TRUE(touched);
  EXPECT_LT(peakAfterContact, kCardSize.y / 2.0f + 0.05f);
}

TEST_F(PhysicsFixture, FastThinCardStopsOnAThinWallOnlyWithContinuousDetection) {
  // A wall 2 cm thick; the card crosses 40 cm in one step.
  GameObject& wall = scene.CreateObject("Wall");
  wall.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
  wall.AddComponent<BoxCollider>().SetSize({0.02f, 20.0f, 20.0f});
  scene.Physics().SetGravity({0.0f, 0.0f, 0.0f});

  GameObject& discrete = Card("Discrete", {0.0f, 0.0f, 0.0f});
  discrete.GetComponent<BoxCollider>()->SetSize({0.05f, 0.05f, 0.05f});
  Body(discrete, false).SetVelocity({20.0f, 0.0f, 0.0f});
  GameObject& continuous = Card("Continuous", {0.0f, 0.0f, 3.0f});
  continuous.GetComponent<BoxCollider>()->SetSize({0.05f, 0.05f, 0.05f});
  Body(continuous, false, CollisionDetectionMode::Continuous).SetVelocity({20.0f, 0.0f, 0.0f});

  Seconds(1.0f);
  EXPECT_GT(discrete.GetTransform().Position().x, 6.0f) << "discrete detection tunnels through";
  EXPECT_LT(continuous.GetTransform().Position().x, 5.0f) << "continuous detection stops at the wall";
}

TEST_F(PhysicsFixture, CardsThrownOffAStackOfFlatHitBoxesAllComeToRestOnTheTableTop) {
  // Thirteen flat cards stacked on a foundation, thrown one by one from the top
  // like the cascade: sideways and in depth, bouncy, upright, swept.
  TableTop();
  GameObject& foundation = scene.CreateObject("Foundation");
  foundation.GetTransform().SetPosition({0.0f, 4.0f, 0.0f});
  std::vector<GameObject*> stack;
  for (int order = 0; order < 13; ++order) {
    GameObject& card = scene.CreateObject("Card", &foundation.GetTransform());
    card.GetTransform().SetLocalPosition({0.0f, 0.0f, -0.025f * static_cast<float>(order)});
    card.AddComponent<BoxCollider>().SetSize({1.0f, 1.4f, 0.0f});
    stack.push_back(&card);
  }
  const float throwsX[] = {-4.0f, -3.0f, 3.0f, 4.0f};
  for (int i = 12; i >= 0; --i) {
    GameObject& card = *stack[static_cast<std::size_t>(i)];
    card.GetComponent<BoxCollider>()->SetMaterial({.bounciness = 0.8f, .friction = 0.6f});
    Rigidbody& body = Body(card, true, CollisionDetectionMode::Continuous);
    body.SetFreezeRotation(true);
    body.AddForce({throwsX[i % 4], 4.0f, static_cast<float>(i % 5) - 2.0f}, ForceMode::Impulse);
    Seconds(0.06f);
  }
  Seconds(10.0f);
  for (GameObject* card : stack) {
    EXPECT_NEAR(card->GetTransform().Position().y, 0.7f, 0.03f);
    EXPECT_LT(glm::length(card->GetComponent<Rigidbody>()->Velocity()), 0.05f);
  }
}

// ---------------------------------------------------------------------------
// Fixed steps and the time scale
// ---------------------------------------------------------------------------

TEST_F(PhysicsFixture, StepsAtFiftyPerSecondOfGameTimeWhateverTheFrameRate) {
  GameObject& a = Card("At50", {0.0f, 100.0f, 0.0f});
  Rigidbody& bodyA = Body(a, true);
  // 60 frames of 1/60 s here, 25 frames of 0.04 s below.
  for (int i = 0; i < 60; ++i) scene.Tick(1.0f / 60.0f);
  // One second of game time is 50 steps: v = g * 1 s.
  EXPECT_NEAR(bodyA.Velocity().y, -9.81f, 0.01f);

  Scene other;
  GameObject& c = other.CreateObject("At25");
  c.AddComponent<BoxCollider>().SetSize(kCardSize);
  Rigidbody& bodyC = c.AddComponent<Rigidbody>();
  for (int i = 0; i < 25; ++i) other.Tick(0.04f);
  EXPECT_NEAR(bodyC.Velocity().y, -9.81f, 0.01f);
  EXPECT_NEAR(c.GetTransform().Position().y, a.GetTransform().Position().y - 100.0f, 1e-3f);
}

TEST_F(PhysicsFixture, TimeScaleZeroFreezesBodiesAndOneResumesThem) {
  GameObject& card = Card("Falling", {0.0f, 10.0f, 0.0f});
  Rigidbody& body = Body(card, true);
  Seconds(0.5f);
  const glm::vec3 before = card.GetTransform().Position();
  const glm::vec3 velocity = body.Velocity();
  ASSERT_LT(before.y, 10.0f);

  scene.GetTime().SetTimeScale(0.0f);
  Seconds(1.0f);
  EXPECT_EQ(card.GetTransform().Position(), before);
  EXPECT_EQ(body.Velocity(), velocity);

  scene.GetTime().SetTimeScale(1.0f);
  Seconds(0.1f);
  EXPECT_LT(card.GetTransform().Position().y, before.y);
}

// ---------------------------------------------------------------------------
// Explosion force
// ---------------------------------------------------------------------------

struct ExplosionCase {
  float distance;
  float expectedSpeed;  // strength 50, radius 10, one 0.02 s step of force, mass 1
};

class PhysicsExplosion : public PhysicsFixture, public ::testing::WithParamInterface<ExplosionCase> {};

TEST_P(PhysicsExplosion, PushFallsOffLinearlyWithDistanceAndEndsAtTheRadius) {
  const ExplosionCase c = GetParam();
  const glm::vec3 point{1.0f, 2.0f, 1.0f};
  const glm::vec3 away = glm::normalize(glm::vec3(1.0f, -1.0f, -1.0f));
  GameObject& card = Card("Blown", point + away * c.distance);
  Rigidbody& body = Body(card, false);
  body.AddExplosionForce(50.0f, point, 10.0f);
  Seconds(0.1f);
  const glm::vec3 v = body.Velocity();
  EXPECT_NEAR(glm::length(v), c.expectedSpeed, 1e-3f);
  if (c.expectedSpeed > 0.0f) {
    EXPECT_GT(glm::dot(glm::normalize(v), away), 0.9999f);
  }
}

INSTANTIATE_TEST_SUITE_P(Distances, PhysicsExplosion,
                         ::testing::Values(ExplosionCase{1.0f, 50.0f * 0.9f * kStep},
                                           ExplosionCase{3.0f, 50.0f * 0.7f * kStep},
                                           ExplosionCase{9.0f, 50.0f * 0.1f * kStep},
                                           ExplosionCase{10.0f, 0.0f}, ExplosionCase{12.0f, 0.0f}));

TEST_F(PhysicsFixture, ExplodedCardsFlyAwayFromThePointAndTheCloserOneFaster) {
  GameObject& near = Card("Near", {1.0f, 0.0f, 0.0f});
  GameObject& far = Card("Far", {-4.0f, 0.0f, 0.0f});
  Rigidbody& nearBody = Body(near, false);
  Rigidbody& farBody = Body(far, false);
  const glm::vec3 point{0.0f, 0.0f, 1.0f};
  nearBody.AddExplosionForce(50.0f, point, 100.0f);
  farBody.AddExplosionForce(50.0f, point, 100.0f);
  Seconds(1.0f);
  const glm::vec3 nearMove = near.GetTransform().Position() - glm::vec3(1.0f, 0.0f, 0.0f);
  const glm::vec3 farMove = far.GetTransform().Position() - glm::vec3(-4.0f, 0.0f, 0.0f);
  EXPECT_GT(nearMove.x, 0.0f);
  EXPECT_LT(nearMove.z, 0.0f) << "pushed towards the viewer, away from the point behind";
  EXPECT_LT(farMove.x, 0.0f);
  EXPECT_GT(glm::length(nearBody.Velocity()), glm::length(farBody.Velocity()));
  EXPECT_GT(glm::length(nearMove), glm::length(farMove));
}

TEST_F(PhysicsFixture, UpwardsModifierTiltsThePushUpButKeepsItsStrength) {
  GameObject& card = Card("Lifted", {2.0f, 0.0f, 0.0f});
  Rigidbody& body = Body(card, false);
  body.AddExplosionForce(50.0f, {0.0f, 0.0f, 0.0f}, 10.0f, 2.0f);
  Seconds(0.1f);
  const glm::vec3 v = body.Velocity();
  EXPECT_NEAR(glm::length(v), 50.0f * 0.8f * kStep, 1e-4f);
  EXPECT_NEAR(v.x, v.y, 1e-5f) << "as if from 2 below the point";
  EXPECT_NEAR(v.z, 0.0f, 1e-6f);
}

TEST_F(PhysicsFixture, ForceModesChangeVelocityAsDocumented) {
  GameObject& card = Card("Pushed", {0.0f, 0.0f, 0.0f});
  Rigidbody& body = Body(card, false);
  body.SetMass(2.0f);
  body.AddForce({10.0f, 0.0f, 0.0f}, ForceMode::Impulse);  // +5
  body.AddForce({0.0f, 3.0f, 0.0f}, ForceMode::VelocityChange);  // +3
  body.AddForce({0.0f, 0.0f, 100.0f}, ForceMode::Force);  // 100 / 2 * 0.02 = +1, one step only
  Seconds(0.1f);
  EXPECT_NEAR(body.Velocity().x, 5.0f, 1e-4f);
  EXPECT_NEAR(body.Velocity().y, 3.0f, 1e-4f);
  EXPECT_NEAR(body.Velocity().z, 1.0f, 1e-4f);
}

// ---------------------------------------------------------------------------
// Frozen rotation
// ---------------------------------------------------------------------------

TEST_F(PhysicsFixture, FrozenRotationHoldsUnderAnOffCentreImpulseThatTurnsAFreeCard) {
  GameObject& frozen = Card("Frozen", {0.0f, 0.0f, 0.0f});
  GameObject& free = Card("Free", {5.0f, 0.0f, 0.0f});
  Rigidbody& frozenBody = Body(frozen, false);
  frozenBody.SetFreezeRotation(true);
  Rigidbody& freeBody = Body(free, false);
  const glm::vec3 corner{0.5f, 0.7f, 0.0f};
  frozenBody.AddForceAtPosition({0.0f, 0.0f, 2.0f}, frozen.GetTransform().Position() + corner, ForceMode::Impulse);
  freeBody.AddForceAtPosition({0.0f, 0.0f, 2.0f}, free.GetTransform().Position() + corner, ForceMode::Impulse);
  Seconds(1.0f);

  const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_NEAR(std::abs(glm::dot(frozen.GetTransform().Rotation(), identity)), 1.0f, 1e-6f);
  EXPECT_EQ(frozenBody.AngularVelocity(), glm::vec3(0.0f));
  EXPECT_NEAR(frozenBody.Velocity().z, 2.0f, 1e-4f) << "the push still moves it";
  EXPECT_LT(std::abs(glm::dot(free.GetTransform().Rotation(), identity)), 0.99f) << "a free card turns";
}

TEST_F(PhysicsFixture, FrozenPositionAxesDoNotMove) {
  GameObject& card = Card("OnRails", {0.0f, 0.0f, 0.0f});
  Rigidbody& body = Body(card, true);
  body.SetConstraints(kFreezePositionY | kFreezeRotation);
  body.AddForce({1.0f, 1.0f, 0.0f}, ForceMode::Impulse);
  Seconds(1.0f);
  EXPECT_NEAR(card.GetTransform().Position().x, 1.0f, 1e-3f);
  EXPECT_FLOAT_EQ(card.GetTransform().Position().y, 0.0f);
}

// ---------------------------------------------------------------------------
// Bodies and transforms in step
// ---------------------------------------------------------------------------

TEST_F(PhysicsFixture, KinematicBodyFollowsItsTransformAndCarriesADynamicOne) {
  GameObject& platform = scene.CreateObject("Platform");
  platform.AddComponent<BoxCollider>().SetSize({4.0f, 0.2f, 4.0f});
  Rigidbody& platformBody = Body(platform, true);
  platformBody.SetIsKinematic(true);
  GameObject& card = Card("Rider", {0.0f, 0.1f + kCardSize.y / 2.0f, 0.0f});
  Body(card, true).SetFreezeRotation(true);

  for (int i = 1; i <= 50; ++i) {
    platform.GetTransform().SetPosition({0.0f, 0.02f * static_cast<float>(i), 0.0f});
    scene.Tick(kStep);
  }
  EXPECT_FLOAT_EQ(platform.GetTransform().Position().y, 1.0f) << "gravity does not move a kinematic body";
  EXPECT_NEAR(platformBody.Position().y, 1.0f, 1e-5f);
  EXPECT_NEAR(card.GetTransform().Position().y, 1.0f + 0.1f + kCardSize.y / 2.0f, 0.05f) << "lifted along";
}

TEST_F(PhysicsFixture, MovingADynamicBodysTransformTeleportsTheBody) {
  GameObject& card = Card("Teleported", {0.0f, 0.0f, 0.0f});
  Rigidbody& body = Body(card, false);
  body.SetVelocity({1.0f, 0.0f, 0.0f});
  Seconds(0.2f);
  card.GetTransform().SetPosition({10.0f, 5.0f, 0.0f});
  Seconds(0.2f);
  EXPECT_NEAR(card.GetTransform().Position().x, 10.2f, 1e-3f);
  EXPECT_NEAR(body.Position().y, 5.0f, 1e-4f);
}

TEST_F(PhysicsFixture, BodyUnderAMovedParentWritesBackItsWorldPlace) {
  GameObject& spot = scene.CreateObject("Foundation");
  spot.GetTransform().SetPosition({3.0f, 2.0f, 0.0f});
  spot.GetTransform().SetLocalScale(glm::vec3(2.0f));
  GameObject& card = Card("Child", {3.0f, 2.0f, 0.0f});
  card.GetTransform().SetParent(&spot.GetTransform());
  Rigidbody& body = Body(card, false);
  body.SetVelocity({0.0f, 1.0f, 0.0f});
  Seconds(1.0f);
  EXPECT_NEAR(card.GetTransform().Position().y, 3.0f, 1e-3f);
  EXPECT_NEAR(card.GetTransform().LocalPosition().y, 0.5f, 1e-3f);
}

TEST_F(PhysicsFixture, RemovedBodyStopsAndItsColliderStaysAStaticCollider) {
  TableTop();
  GameObject& card = Card("Removed", {0.0f, 5.0f, 0.0f});
  Rigidbody& body = Body(card, true);
  Seconds(0.3f);
  ASSERT_LT(card.GetTransform().Position().y, 5.0f);
  scene.Destroy(body);
  scene.Tick(kStep);  // gone at the end of this frame
  const glm::vec3 stopped = card.GetTransform().Position();
  Seconds(0.5f);
  EXPECT_EQ(card.GetTransform().Position(), stopped);
  EXPECT_EQ(card.GetComponent<Rigidbody>(), nullptr);
  EXPECT_EQ(card.GetComponent<BoxCollider>()->AttachedRigidbody(), nullptr);

  // Still solid: a body dropped onto it lands on it.
  GameObject& other = Card("Dropped", stopped + glm::vec3(0.0f, 3.0f, 0.0f));
  other.GetComponent<BoxCollider>()->SetSize({1.0f, 1.4f, 0.5f});
  Body(other, true).SetFreezeRotation(true);
  Seconds(3.0f);
  EXPECT_NEAR(other.GetTransform().Position().y, stopped.y + kCardSize.y, 0.03f);
}

TEST_F(PhysicsFixture, BodyAddedAgainAfterRemovalFallsAgain) {
  GameObject& card = Card("Again", {0.0f, 5.0f, 0.0f});
  scene.Destroy(card.AddComponent<Rigidbody>());
  card.AddComponent<Rigidbody>();  // the same frame, as a new match may
  scene.Tick(kStep);
  Seconds(0.5f);
  EXPECT_LT(card.GetTransform().Position().y, 4.0f);
  EXPECT_EQ(scene.Physics().BodyCount(), 1u);
}

TEST_F(PhysicsFixture, DeactivatedObjectLeavesTheWorldAndComesBackWhereItWas) {
  GameObject& card = Card("Pooled", {0.0f, 5.0f, 0.0f});
  Body(card, false).SetVelocity({0.0f, 1.0f, 0.0f});
  Seconds(0.5f);
  card.SetActive(false);
  EXPECT_EQ(scene.Physics().BodyCount(), 0u);
  EXPECT_EQ(scene.Physics().ColliderCount(), 0u);
  const float y = card.GetTransform().Position().y;
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(card.GetTransform().Position().y, y);
  card.SetActive(true);
  Seconds(0.5f);
  EXPECT_NEAR(card.GetTransform().Position().y, y + 0.5f, 1e-3f) << "keeps its velocity";
}

TEST_F(PhysicsFixture, ChangingTheCollidersSizeAppliesToItsBody) {
  TableTop();
  GameObject& card = Card("Resized", {0.0f, 3.0f, 0.0f});
  Body(card, true).SetFreezeRotation(true);
  card.GetComponent<BoxCollider>()->SetSize({1.0f, 3.0f, 0.01f});
  Seconds(3.0f);
  EXPECT_NEAR(card.GetTransform().Position().y, 1.5f, 0.02f);
}

}  // namespace
