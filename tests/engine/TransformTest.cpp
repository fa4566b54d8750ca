#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

void ExpectVec(glm::vec3 actual, glm::vec3 expected, float eps = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.z, expected.z, eps);
}

TEST(Transform, ReparentingKeepsWorldPositionWhenAsked) {
  Scene scene;
  GameObject& spot = scene.CreateObject("Spot");
  spot.GetTransform().SetPosition({2, 3, 0});
  spot.GetTransform().SetEulerAngles({0, 0, 90});
  spot.GetTransform().SetLocalScale({2, 2, 2});
  GameObject& card = scene.CreateObject("Card");
  card.GetTransform().SetPosition({1, -1, -0.5f});
  card.GetTransform().SetEulerAngles({0, 180, 0});

  card.GetTransform().SetParent(&spot.GetTransform(), true);

  ExpectVec(card.GetTransform().Position(), {1, -1, -0.5f});
  ExpectVec(card.GetTransform().EulerAngles(), {0, 180, 0});
  ExpectVec(card.GetTransform().LossyScale(), {1, 1, 1});
  EXPECT_EQ(card.GetTransform().Parent(), &spot.GetTransform());
}

TEST(Transform, ReparentingWithoutKeepingUsesLocalValues) {
  Scene scene;
  GameObject& spot = scene.CreateObject("Spot");
  spot.GetTransform().SetPosition({2, 3, 0});
  GameObject& card = scene.CreateObject("Card");
  card.GetTransform().SetLocalPosition({1, 0, 0});
  card.GetTransform().SetParent(&spot.GetTransform(), false);
  ExpectVec(card.GetTransform().Position(), {3, 3, 0});
}

TEST(Transform, ChildrenKeepTheirOrderAndSiblingIndexMovesThem) {
  Scene scene;
  GameObject& parent = scene.CreateObject("Parent");
  Transform* p = &parent.GetTransform();
  GameObject& a = scene.CreateObject("A", p);
  GameObject& b = scene.CreateObject("B", p);
  GameObject& c = scene.CreateObject("C");
  c.GetTransform().SetParent(p);
  ASSERT_EQ(p->ChildCount(), 3u);
  EXPECT_EQ(c.GetTransform().SiblingIndex(), 2);

  c.GetTransform().SetSiblingIndex(0);
  EXPECT_EQ(&p->Child(0).Owner(), &c);
  EXPECT_EQ(&p->Child(1).Owner(), &a);
  a.GetTransform().SetAsLastSibling();
  EXPECT_EQ(&p->Child(2).Owner(), &a);
  EXPECT_EQ(b.GetTransform().SiblingIndex(), 1);

  // Re-parenting to the root removes it from the old parent's list.
  b.GetTransform().SetParent(nullptr);
  EXPECT_EQ(p->ChildCount(), 2u);
  EXPECT_EQ(b.GetTransform().Parent(), nullptr);
}

struct EulerCase {
  glm::vec3 set;
  glm::vec3 read;
};

void PrintTo(const EulerCase& c, std::ostream* out) {
  *out << "(" << c.set.x << ", " << c.set.y << ", " << c.set.z << ")";
}

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, ReadsBackNormalised) {
  Scene scene;
  GameObject& card = scene.CreateObject("Card");
  card.GetTransform().SetLocalEulerAngles(GetParam().set);
  ExpectVec(card.GetTransform().LocalEulerAngles(), GetParam().read, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, EulerRoundTrip,
                         ::testing::Values(EulerCase{{0, -180, 0}, {0, 180, 0}}, EulerCase{{0, 180, 0}, {0, 180, 0}},
                                           EulerCase{{0, 179.9f, 0}, {0, 179.9f, 0}},
                                           EulerCase{{-70, 0, 0}, {290, 0, 0}}, EulerCase{{10, 20, 30}, {10, 20, 30}},
                                           EulerCase{{0, 0, -20}, {0, 0, 340}}, EulerCase{{0, 360, 0}, {0, 0, 0}}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(Euler, ExactlyHalfTurnReadsExactly180AndNearlyHalfTurnDoesNot) {
  Scene scene;
  GameObject& card = scene.CreateObject("Card");
  card.GetTransform().SetEulerAngles({0, -180, 0});
  EXPECT_EQ(card.GetTransform().EulerAngles().y, 180.0f);
  card.GetTransform().SetEulerAngles({0, 179.9f, 0});
  EXPECT_NE(card.GetTransform().EulerAngles().y, 180.0f);
}

TEST(Euler, OrderIsZThenXThenY) {
  // Turning z first then y: a point on x goes to y (z turn), then stays (y turn about y).
  const glm::quat q = QuatFromEuler({0, 90, 90});
  ExpectVec(q * glm::vec3(1, 0, 0), {0, 1, 0});
  // Turning x then y: the up vector tilts towards -z, then y turn carries -z to -x.
  const glm::quat r = QuatFromEuler({90, 90, 0});
  ExpectVec(r * glm::vec3(0, 1, 0), {1, 0, 0});
}

}  // namespace
