// The default celebration templates.
//   1. the table top and the materials
//   2. laying world points out before the background view
//   3. the card mill: a tapering tower of 18 card backs with a roof of 2, four
//      sails of 5 card faces on a turning hub card
//   4. the maker's figure: its mark of a hexagon ring (42 card backs) holding
//      a T (10 faces)
#include "animation/CelebrationTemplates.h"

#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "animation/CameraAnimation.h"
#include "animation/FigureOfCardsAnimation.h"
#include "animation/MillOfCardsAnimation.h"
#include "animation/WorldPoint.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"

namespace klondike {

namespace {

// ---------------------------------------------------------------------------
// 1. The table top and the materials
// ---------------------------------------------------------------------------

// Friction 0 on both sides: a card keeps its sideways speed from bounce to
// bounce and crosses the whole screen.
constexpr engine::PhysicMaterial kTableTop{.bounciness = 0.8f, .friction = 0.0f};
constexpr engine::PhysicMaterial kBouncingCard{.bounciness = 0.8f, .friction = 0.0f};
constexpr float kTableTopThickness = 2.0f;
// Wide and deep enough for cards thrown towards or away from the viewer.
constexpr float kTableTopExtent = 400.0f;

engine::GameObject& MakeTableTop(engine::Scene& scene) {
  engine::GameObject& top = scene.CreateObject("TableBoxCollider");
  top.GetTransform().SetPosition({0.0f, CelebrationTemplates::TABLE_TOP_Y - kTableTopThickness * 0.5f, 0.0f});
  auto& box = top.AddComponent<engine::BoxCollider>();
  box.SetSize({kTableTopExtent, kTableTopThickness, kTableTopExtent});
  box.SetMaterial(kTableTop);
  return top;
}

// ---------------------------------------------------------------------------
// 2. World points before the background view
// ---------------------------------------------------------------------------

// The camera's place for the background view of an 18:37 screen, with the
// foundations' centre at y = 0 (CameraAnimation::FocusOnFoundationsBackground).
constexpr glm::vec3 kBackgroundEye{0.0f, -10.0f, -8.0f};

// One card of a figure in the figure's plane: its centre (x right, y up as the
// camera sees it) and its turn, counter-clockwise as seen, in degrees.
struct CardPlace {
  glm::vec2 at;
  float roll = 0.0f;
  // The card shows its back to the viewer.
  bool back = false;
};

// A figure's root, facing the background view squarely, this far along its line of sight.
engine::GameObject& MakeFigureRoot(engine::Scene& scene, const std::string& name, float distance) {
  engine::GameObject& root = scene.CreateObject(name);
  const glm::quat facing = engine::QuatFromEuler(CameraAnimation::FOUNDATIONS_BACKGROUND_ROTATION);
  root.GetTransform().SetPosition(kBackgroundEye + facing * glm::vec3(0.0f, 0.0f, distance));
  root.GetTransform().SetRotation(facing);
  return root;
}

// World points under the parent, in the given order; a card at a point shows
// the viewer its face (or its back), turned by the place's roll.
void AddPoints(engine::Scene& scene, engine::Transform& parent, const std::string& name,
               const std::vector<CardPlace>& places) {
  for (std::size_t i = 0; i < places.size(); ++i) {
    engine::GameObject& point = scene.CreateObject(name + std::to_string(i), &parent);
    point.GetTransform().SetLocalPosition({places[i].at, 0.0f});
    point.GetTransform().SetLocalEulerAngles(
        places[i].back ? glm::vec3(0.0f, 0.0f, places[i].roll) : glm::vec3(0.0f, 180.0f, -places[i].roll));
    point.AddComponent<WorldPoint>();
  }
}

glm::vec2 Direction(float degrees) {
  const float r = glm::radians(degrees);
  return {std::cos(r), std::sin(r)};
}

// n upright cards spread evenly over a row this wide (outer edges included).
std::vector<CardPlace> Row(float y, float width, int n, bool back) {
  constexpr float kCardWidth = 1.9f;
  std::vector<CardPlace> row;
  const float spread = width - kCardWidth;
  for (int i = 0; i < n; ++i) {
    const float t = n == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(n - 1);
    row.push_back({{-spread * 0.5f + spread * t, y}, 0.0f, back});
  }
  return row;
}

void Append(std::vector<CardPlace>& to, const std::vector<CardPlace>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

// ---------------------------------------------------------------------------
// 3. The card mill
// ---------------------------------------------------------------------------

constexpr float kMillDistance = 25.0f;
constexpr glm::vec2 kMillHub{0.0f, 2.8f};
constexpr float kSailAngles[4] = {45.0f, 135.0f, 225.0f, 315.0f};

// In card backs, bottom row first, so that the mill rises as it is built.
std::vector<CardPlace> MillTower() {
  std::vector<CardPlace> tower;
  Append(tower, Row(-11.5f, 6.8f, 4, true));
  Append(tower, Row(-9.2f, 6.2f, 4, true));
  Append(tower, Row(-6.9f, 5.5f, 3, true));
  Append(tower, Row(-4.6f, 4.8f, 3, true));
  Append(tower, Row(-2.3f, 4.2f, 2, true));
  Append(tower, Row(0.0f, 3.6f, 2, true));
  // The roof, / and \ meeting under the hub.
  tower.push_back({{-0.8f, 1.7f}, -30.0f, true});
  tower.push_back({{0.8f, 1.7f}, 30.0f, true});
  return tower;
}

// In card faces around the hub: the stocks of the four sails from the inside
// out, then the sail cloths beside them, then the hub card (a back) on top.
std::vector<CardPlace> MillSails() {
  std::vector<CardPlace> sails;
  auto ring = [&sails](float along, float beside) {
    for (float angle : kSailAngles) {
      const glm::vec2 u = Direction(angle);
      const glm::vec2 v{-u.y, u.x};
      sails.push_back({u * along + v * beside, angle - 90.0f});
    }
  };
  ring(1.6f, 0.0f);
  ring(3.3f, 0.0f);
  ring(5.0f, 0.0f);
  ring(3.3f, 1.3f);
  ring(5.0f, 1.3f);
  sails.push_back({{0.0f, 0.0f}, 45.0f, true});
  return sails;
}

MillOfCardsAnimation& MakeMill(engine::Scene& scene) {
  engine::GameObject& root = MakeFigureRoot(scene, "MillOfCards", kMillDistance);
  AddPoints(scene, root.GetTransform(), "Tower", MillTower());
  engine::GameObject& propeller = scene.CreateObject("Propeller", &root.GetTransform());
  propeller.GetTransform().SetLocalPosition({kMillHub, 0.0f});
  AddPoints(scene, propeller.GetTransform(), "Sail", MillSails());
  return root.AddComponent<MillOfCardsAnimation>(propeller.GetTransform());
}

// ---------------------------------------------------------------------------
// 4. The maker's figure
// ---------------------------------------------------------------------------

// The maker's mark in cards: a hexagon standing on a corner, drawn in card
// backs, holding a T of card faces (the backs show the back's colour, the
// faces white).
constexpr float kTolvanaDistance = 23.0f;
constexpr glm::vec2 kHexagonCenter{0.0f, 0.6f};
constexpr float kHexagonRadius = 5.4f;
constexpr int kCardsPerSide = 7;

// Counter-clockwise from the top corner, each side's cards laid along it.
std::vector<CardPlace> HexagonRing() {
  std::vector<CardPlace> ring;
  for (int side = 0; side < 6; ++side) {
    const glm::vec2 from = kHexagonCenter + Direction(90.0f + 60.0f * static_cast<float>(side)) * kHexagonRadius;
    const glm::vec2 to = kHexagonCenter + Direction(150.0f + 60.0f * static_cast<float>(side)) * kHexagonRadius;
    const glm::vec2 d = to - from;
    const float roll = glm::degrees(std::atan2(d.y, d.x)) - 90.0f;
    for (int i = 0; i < kCardsPerSide; ++i) {
      const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(kCardsPerSide);
      ring.push_back({from + d * t, roll, true});
    }
  }
  return ring;
}

// The T's stem first, top down, then its bar of cards lying across over the
// stem's top; the stem's foot reaches the ring's lowest corner.
std::vector<CardPlace> Letter() {
  std::vector<CardPlace> t;
  for (float y : {1.0f, -0.1f, -1.2f, -2.3f, -3.4f}) t.push_back({kHexagonCenter + glm::vec2(0.0f, y), 0.0f});
  for (float x : {-2.4f, -1.2f, 0.0f, 1.2f, 2.4f}) t.push_back({kHexagonCenter + glm::vec2(x, 2.6f), 90.0f});
  return t;
}

FigureOfCardsAnimation& MakeTolvana(engine::Scene& scene) {
  engine::GameObject& root = MakeFigureRoot(scene, "TolvanaFigure", kTolvanaDistance);
  AddPoints(scene, root.GetTransform(), "Ring", HexagonRing());
  AddPoints(scene, root.GetTransform(), "Letter", Letter());
  return root.AddComponent<FigureOfCardsAnimation>();
}

}  // namespace

CelebrationTemplates CelebrationTemplates::Defaults() {
  return {.tableBoxColliderPrefab = MakeTableTop,
          .millOfCardsPrefab = MakeMill,
          .tolvanaAnimationPrefab = MakeTolvana,
          .bouncingCardPhysicMaterial = kBouncingCard,
          .burningMaterial = engine::Material::Create(engine::ShaderKind::Dissolve, "Burning")};
}

}  // namespace klondike
