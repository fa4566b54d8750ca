// Ray casts through the physics world as touch input uses them: nearest hit,
// layer masks, flat trigger hit boxes, and colliders that move with their
// transforms between steps.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

constexpr int kCardLayer = 8;
constexpr int kSpotLayer = 9;
constexpr std::uint32_t Mask(int layer) { return 1u << layer; }
const glm::vec3 kCamera{0.0f, 0.0f, -10.0f};
const glm::vec3 kForward{0.0f, 0.0f, 1.0f};

struct RaycastFixture : ::testing::Test {
  Scene scene;
  PhysicsWorld& physics = scene.Physics();

  // A card with a flat hit box, at the depth of its drawing order.
  GameObject& Card(const char* name, int order, glm::vec3 at = {0.0f, 0.0f, 0.0f}, int layer = kCardLayer) {
    GameObject& card = scene.CreateObject(name);
    card.SetLayer(layer);
    card.GetTransform().SetPosition({at.x, at.y, -0.025f * static_cast<float>(order)});
    card.AddComponent<BoxCollider>().SetSize({1.0f, 1.4f, 0.0f});
    return card;
  }
  std::string HitName(glm::vec3 origin, std::uint32_t mask = kAllLayers) {
    auto hit = physics.Raycast(origin, kForward, std::numeric_limits<float>::infinity(), mask);
    return hit ? hit->Object().Name() : "";
  }
};

TEST_F(RaycastFixture, NearestCardOfTheStackIsHit) {
  Card("Bottom", 0);
  Card("Top", 2);
  Card("Middle", 1);
  auto hit = physics.Raycast(kCamera, kForward);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->Object().Name(), "Top");
  EXPECT_NEAR(hit->distance, 10.0f - 0.05f, 1e-5f);
  EXPECT_NEAR(hit->point.z, -0.05f, 1e-5f);
  EXPECT_EQ(hit->normal, glm::vec3(0.0f, 0.0f, -1.0f));
}

TEST_F(RaycastFixture, RaycastAllListsEveryHitNearestFirst) {
  Card("Bottom", 0);
  Card("Top", 2);
  Card("Middle", 1);
  Card("Aside", 3, {5.0f, 0.0f, 0.0f});
  auto hits = physics.RaycastAll(kCamera, kForward);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].Object().Name(), "Top");
  EXPECT_EQ(hits[1].Object().Name(), "Middle");
  EXPECT_EQ(hits[2].Object().Name(), "Bottom");
}

struct MaskCase {
  std::uint32_t mask;
  const char* expected;
};

class RaycastMask : public RaycastFixture, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(RaycastMask, OnlyCollidersOnTheMasksLayersAreHit) {
  // A table spot's trigger hit box under two cards, the nearer card on another layer.
  GameObject& spot = scene.CreateObject("Pile");
  spot.SetLayer(kSpotLayer);
  spot.GetTransform().SetPosition({0.0f, -1.0f, 0.5f});
  auto& box = spot.AddComponent<BoxCollider>();
  box.SetSize({1.0f, 6.0f, 0.0f});
  box.SetIsTrigger(true);
  Card("Card", 0);
  Card("Ghost", 1, {}, 3);
  EXPECT_EQ(HitName(kCamera, GetParam().mask), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Masks, RaycastMask,
                         ::testing::Values(MaskCase{kAllLayers, "Ghost"}, MaskCase{Mask(kCardLayer), "Card"},
                                           MaskCase{Mask(kSpotLayer), "Pile"},
                                           MaskCase{Mask(kSpotLayer) | Mask(kCardLayer), "Card"},
                                           MaskCase{Mask(4), ""}, MaskCase{0u, ""}));

TEST_F(RaycastFixture, ColliderMovedByItsTransformIsHitAtItsNewPlace) {
  GameObject& card = Card("Moved", 0);
  EXPECT_EQ(HitName(kCamera), "Moved");
  card.GetTransform().SetPosition({4.0f, 2.0f, 0.0f});
  EXPECT_EQ(HitName(kCamera), "");
  EXPECT_EQ(HitName(kCamera + glm::vec3(4.0f, 2.0f, 0.0f)), "Moved");

  // Moved through its parent, between frames.
  GameObject& spot = scene.CreateObject("Spot");
  card.GetTransform().SetParent(&spot.GetTransform());
  scene.Tick(0.02f);
  spot.GetTransform().SetPosition({-3.0f, 0.0f, 0.0f});
  EXPECT_EQ(HitName(kCamera + glm::vec3(1.0f, 2.0f, 0.0f)), "Moved");
  EXPECT_EQ(HitName(kCamera + glm::vec3(4.0f, 2.0f, 0.0f)), "");
}

TEST_F(RaycastFixture, RotatedAndScaledBoxesAreHitWhereTheyAre) {
  GameObject& card = Card("Turned", 0);
  card.GetTransform().SetEulerAngles({0.0f, 0.0f, 90.0f});  // now 1.4 wide, 1 high
  card.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
  card.GetComponent<BoxCollider>()->SetCenter({0.0f, 0.5f, 0.0f});  // local up is world -x
  EXPECT_EQ(HitName(kCamera + glm::vec3(-2.3f, 0.0f, 0.0f)), "Turned");
  EXPECT_EQ(HitName(kCamera + glm::vec3(-2.5f, 0.0f, 0.0f)), "");
  EXPECT_EQ(HitName(kCamera + glm::vec3(0.5f, 0.0f, 0.0f)), "");
  EXPECT_EQ(HitName(kCamera + glm::vec3(-1.0f, 0.9f, 0.0f)), "Turned");
  EXPECT_EQ(HitName(kCamera + glm::vec3(-1.0f, 1.1f, 0.0f)), "");
}

TEST_F(RaycastFixture, DistanceOriginInsideAndSwitchedOffCollidersAreRespected) {
  GameObject& card = Card("Far", 0);
  EXPECT_FALSE(physics.Raycast(kCamera, kForward, 9.9f));
  EXPECT_TRUE(physics.Raycast(kCamera, kForward, 10.1f));
  EXPECT_FALSE(physics.Raycast(kCamera, -kForward)) << "behind the origin";
  EXPECT_FALSE(physics.Raycast(kCamera, glm::vec3(0.0f))) << "no direction";

  GameObject& block = scene.CreateObject("Block");
  block.GetTransform().SetPosition(kCamera);
  block.AddComponent<BoxCollider>().SetSize(glm::vec3(1.0f));
  EXPECT_EQ(HitName(kCamera), "Far") << "the box around the origin is not hit";

  card.GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(HitName(kCamera), "");
  card.GetComponent<BoxCollider>()->SetEnabled(true);
  card.SetActive(false);
  EXPECT_EQ(HitName(kCamera), "");
  card.SetActive(true);
  EXPECT_EQ(HitName(kCamera), "Far");
}

TEST_F(RaycastFixture, FallingBodyIsHitWhereThePhysicsHasIt) {
  GameObject& card = Card("Falling", 0, {0.0f, 10.0f, 0.0f});
  card.GetComponent<BoxCollider>()->SetSize({1.0f, 1.4f, 0.01f});
  card.AddComponent<Rigidbody>();
  for (int i = 0; i < 50; ++i) scene.Tick(0.02f);
  const float y = card.GetTransform().Position().y;
  ASSERT_LT(y, 6.0f);
  EXPECT_EQ(HitName(kCamera + glm::vec3(0.0f, y, 0.0f)), "Falling");
  EXPECT_EQ(HitName(kCamera + glm::vec3(0.0f, 10.0f, 0.0f)), "");
  auto hit = physics.Raycast(kCamera + glm::vec3(0.0f, y, 0.0f), kForward);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->AttachedRigidbody(), card.GetComponent<Rigidbody>());
}

}  // namespace
