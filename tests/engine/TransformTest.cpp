/*
 * Exercises parenting, sibling order, Euler angles and world matrices of Transform by setting
 * values on small hierarchies and reading them back. Tests that need objects build their own
 * Scene, so no state passes from one to the next. The matrix cases read a grandchild, run one
 * change given as a parameter, and compare the next read with a product worked out from local
 * matrices alone. Angles are in degrees, and positions and angles are mostly compared through one
 * helper with a tolerance.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

// The tolerance is absolute and applies to each component on its own. A failure is reported at the
// lines in here, so the values in the message are what lead back to the calling check.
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

  // Keeping the world placement means solving for new local values. The offset from the spot is
  // (-1, -4, -0.5); undoing the 90 degree z turn gives (-4, 1, -0.5), and undoing the scale of 2
  // gives a local position of (-2, 0.5, -0.25).
  card.GetTransform().SetParent(&spot.GetTransform(), true);

  ExpectVec(card.GetTransform().Position(), {1, -1, -0.5f});
  ExpectVec(card.GetTransform().EulerAngles(), {0, 180, 0});
  // The parent scales by 2, so the card's local scale has to become 0.5 for the world scale to
  // stay 1.
  ExpectVec(card.GetTransform().LossyScale(), {1, 1, 1});
  EXPECT_EQ(card.GetTransform().Parent(), &spot.GetTransform());
}

TEST(Transform, ReparentingWithoutKeepingUsesLocalValues) {
  Scene scene;
  GameObject& spot = scene.CreateObject("Spot");
  spot.GetTransform().SetPosition({2, 3, 0});
  GameObject& card = scene.CreateObject("Card");
  card.GetTransform().SetLocalPosition({1, 0, 0});
  // With false the local (1, 0, 0) stays as it is and is now measured from the spot at (2, 3, 0),
  // which moves the card to (3, 3, 0).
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
  // C is created at the root and attached afterwards, so it must join the end of the list, behind
  // the two children created directly under the parent.
  c.GetTransform().SetParent(p);
  ASSERT_EQ(p->ChildCount(), 3u);
  EXPECT_EQ(c.GetTransform().SiblingIndex(), 2);

  // The order goes from A, B, C to C, A, B. Sending A to the end then gives C, B, A, which is why
  // B is expected at index 1.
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

// GoogleTest finds this by argument lookup and prints the angles that were set instead of the raw
// bytes of the struct.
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

// Angles read back in [0, 360): -70 as 290, -20 as 340 and 360 as 0. The comparison does not wrap,
// so a result just under 360 would fail where 0 is expected.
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
  // An exact comparison on purpose: half a turn must read as 180 without rounding noise, while
  // 179.9 below must not be snapped to it.
  EXPECT_EQ(card.GetTransform().EulerAngles().y, 180.0f);
  card.GetTransform().SetEulerAngles({0, 179.9f, 0});
  EXPECT_NE(card.GetTransform().EulerAngles().y, 180.0f);
}

TEST(Euler, OrderIsZThenXThenY) {
  // Turning z first then y: a point on x goes to y (z turn), then stays (y turn about y).
  const glm::quat q = QuatFromEuler({0, 90, 90});
  // The result tells the orders apart: with the y turn first, x would go to -z and the z turn
  // would leave it there.
  ExpectVec(q * glm::vec3(1, 0, 0), {0, 1, 0});
  // Turning x then y: the up vector tilts towards -z, then y turn carries -z to -x.
  const glm::quat r = QuatFromEuler({90, 90, 0});
  ExpectVec(r * glm::vec3(0, 1, 0), {1, 0, 0});
}

// The world matrix is kept between reads; every way an ancestor or the object itself can move must
// show in the next read of a grandchild, exactly as the product of the local matrices up the chain.
struct AncestorMove {
  // Also becomes the suffix of the test name, so it has to be unique and made of letters, digits
  // or underscores.
  const char* name;
  // Gets the grandparent of the object under test and an unrelated root object that can serve as a
  // new parent.
  std::function<void(Transform& grandparent, Transform& other)> move;
  friend void PrintTo(const AncestorMove& m, std::ostream* os) { *os << m.name; }
};

class WorldMatrixAfterAMove : public ::testing::TestWithParam<AncestorMove> {};

TEST_P(WorldMatrixAfterAMove, FollowsTheMoveOfAnAncestor) {
  Scene scene;
  Transform& other = scene.CreateObject("Other").GetTransform();
  other.SetLocalPosition({-4, 1, 2});
  other.SetLocalEulerAngles({0, 30, 0});
  Transform& grandparent = scene.CreateObject("Grandparent").GetTransform();
  grandparent.SetLocalPosition({1, 2, 3});
  Transform& parent = scene.CreateObject("Parent", &grandparent).GetTransform();
  parent.SetLocalEulerAngles({0, 0, 45});
  Transform& card = scene.CreateObject("Card", &parent).GetTransform();
  card.SetLocalPosition({0.5f, 0, 0});
  // This read fills the kept matrix. Without it the read after the move would be the first one,
  // and a matrix left out of date could not show.
  const glm::mat4 before = card.LocalToWorldMatrix();

  GetParam().move(grandparent, other);

  // Built only from local matrices, each parent multiplied on the left, so it does not depend on
  // the kept world matrices being checked.
  glm::mat4 expected = card.LocalMatrix();
  for (const Transform* t = card.Parent(); t != nullptr; t = t->Parent()) expected = t->LocalMatrix() * expected;
  const glm::mat4 after = card.LocalToWorldMatrix();
  // Makes sure the move really changed something; otherwise a stale matrix would pass the
  // comparison below.
  EXPECT_NE(after, before);
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) EXPECT_NEAR(after[column][row], expected[column][row], 1e-5f) << column << row;
  }
  ExpectVec(card.TransformPoint({1, 0, 0}), glm::vec3(expected * glm::vec4(1, 0, 0, 1)));
}

INSTANTIATE_TEST_SUITE_P(
    Moves, WorldMatrixAfterAMove,
    ::testing::Values(
        AncestorMove{"LocalPosition", [](Transform& g, Transform&) { g.SetLocalPosition({7, 0, 0}); }},
        AncestorMove{"LocalRotation", [](Transform& g, Transform&) { g.SetLocalRotation(QuatFromEuler({0, 90, 0})); }},
        AncestorMove{"LocalEulerAngles", [](Transform& g, Transform&) { g.SetLocalEulerAngles({20, 0, 0}); }},
        AncestorMove{"LocalScale", [](Transform& g, Transform&) { g.SetLocalScale({2, 3, 1}); }},
        AncestorMove{"Position", [](Transform& g, Transform&) { g.SetPosition({0, -5, 0}); }},
        AncestorMove{"Rotation", [](Transform& g, Transform&) { g.SetRotation(QuatFromEuler({0, 0, 10})); }},
        AncestorMove{"EulerAngles", [](Transform& g, Transform&) { g.SetEulerAngles({0, 0, 170}); }},
        AncestorMove{"ParentKeepingLocals", [](Transform& g, Transform& o) { g.SetParent(&o, false); }},
        AncestorMove{"ParentKeepingTheWorldThenTheNewParentMoves",
                     [](Transform& g, Transform& o) {
                       // Keeping the world leaves the grandchild where it was, so the change has
                       // to come from the new parent's move, passed down through three levels.
                       g.SetParent(&o, true);
                       o.SetLocalPosition({9, 9, 9});
                     }},
        AncestorMove{"LeftForTheRootKeepingLocals",
                     [](Transform& g, Transform& o) {
                       g.SetParent(&o, true);
                       // Refreshes the card's matrix under the new chain, so that the release to
                       // the root has to make it out of date by itself. The locals kept there were
                       // solved relative to the other object, so the world placement changes.
                       g.Child(0).Child(0).LocalToWorldMatrix();
                       g.SetParent(nullptr, false);
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WorldMatrix, AnObjectsOwnMoveShowsAndItsParentStaysWhereItWas) {
  Scene scene;
  Transform& parent = scene.CreateObject("Parent").GetTransform();
  parent.SetLocalPosition({1, 0, 0});
  Transform& card = scene.CreateObject("Card", &parent).GetTransform();
  ExpectVec(card.Position(), {1, 0, 0});
  card.SetLocalPosition({0, 2, 0});
  ExpectVec(card.Position(), {1, 2, 0});
  ExpectVec(card.TransformPoint({0, 0, 0}), {1, 2, 0});
  // A child's move must not travel upwards: the parent still maps its origin to (1, 0, 0).
  ExpectVec(parent.TransformPoint({0, 0, 0}), {1, 0, 0});
}

}  // namespace
