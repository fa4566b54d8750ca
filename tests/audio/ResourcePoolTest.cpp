// Pools of copies: how they grow, which copy a borrow hands out, handing a copy
// back (once, from wherever it hangs), and the automatic return in game time.
#include <gtest/gtest.h>

#include <string>

#include "audio/PoolingObject.h"
#include "audio/ResourcePool.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/IPooledEffect.h"
#include "tests/audio/AudioTestSupport.h"

namespace klondike {
namespace {

using audio_test::CopyCount;
using audio_test::RunFor;

// Counts how often its copy has been switched on.
class EnableCounter : public engine::Component {
 public:
  int enables = 0;

 protected:
  void OnEnable() override { ++enables; }
};

struct PoolFixture : ::testing::Test {
  engine::Scene scene;
  engine::GameObject& repository = scene.CreateObject("Repository");
  int built = 0;

  std::shared_ptr<ResourcePool> MakePool(int size) {
    repository.GetTransform().SetPosition({5.0f, -3.0f, 0.0f});
    Prefab spark{"Spark", [this](engine::GameObject& copy) {
                   ++built;
                   copy.AddComponent<EnableCounter>();
                 }};
    return ResourcePool::Create(repository.GetTransform(), spark, size);
  }
  static PoolingObject& Pooling(engine::GameObject& copy) { return *copy.GetComponent<PoolingObject>(); }
};

struct GrowthCase {
  int poolSize;
  int borrows;
  std::size_t copiesAfter;
  std::size_t idleAfter;
  const char* lastHandedOut;
};

class PoolGrowth : public PoolFixture, public ::testing::WithParamInterface<GrowthCase> {};

TEST_P(PoolGrowth, EmptyPoolGrowsByTenAndHandsOutTheLastCopyMade) {
  const GrowthCase c = GetParam();
  auto pool = MakePool(c.poolSize);
  EXPECT_EQ(pool->PoolSize(), c.poolSize);
  EXPECT_EQ(pool->ExpandedPoolSize(), 10);
  EXPECT_EQ(&pool->GetParent().Owner(), scene.Find("Spark's"));
  EXPECT_EQ(pool->GetParent().Parent(), &repository.GetTransform());
  EXPECT_EQ(pool->GetParent().Position(), glm::vec3(0.0f)) << "the holder keeps its world position";

  engine::GameObject* last = nullptr;
  for (int i = 0; i < c.borrows; ++i) {
    last = pool->BorrowMeObjectFromPool<engine::GameObject>();
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->ActiveSelf());
  }
  EXPECT_EQ(last->Name(), c.lastHandedOut);
  EXPECT_EQ(CopyCount(scene, "Spark"), c.copiesAfter);
  EXPECT_EQ(built, static_cast<int>(c.copiesAfter));
  EXPECT_EQ(pool->IdleCount(), c.idleAfter);
  std::size_t inactive = 0;
  for (engine::Transform* copy : pool->GetParent().Children()) inactive += copy->Owner().ActiveSelf() ? 0 : 1;
  EXPECT_EQ(inactive, c.idleAfter) << "idle copies are exactly the inactive ones";
}

INSTANTIATE_TEST_SUITE_P(Borrows, PoolGrowth,
                         ::testing::Values(GrowthCase{0, 1, 10, 9, "Spark9"},   // the first borrow makes ten
                                           GrowthCase{2, 2, 2, 0, "Spark0"},    // no growth while copies are left
                                           GrowthCase{2, 3, 12, 9, "Spark9"},   // the third borrow adds ten
                                           GrowthCase{1, 12, 21, 9, "Spark9"}));  // and again when those are gone

TEST_F(PoolFixture, CopiesAreBuiltAsleepAndWakeOncePerBorrow) {
  auto pool = MakePool(3);
  int enables = 0;
  for (engine::Transform* copy : pool->GetParent().Children()) {
    enables += copy->Owner().GetComponent<EnableCounter>()->enables;
  }
  EXPECT_EQ(enables, 0) << "making the pool must not switch its copies on";

  auto* counter = pool->BorrowMeObjectFromPool<EnableCounter>();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->enables, 1);
  Pooling(counter->Owner()).Disable();
  EXPECT_EQ(pool->BorrowMeObjectFromPool<EnableCounter>(), counter);
  EXPECT_EQ(counter->enables, 2);
}

TEST_F(PoolFixture, HandedBackCopyIsTheNextOutAndASecondDisableChangesNothing) {
  auto pool = MakePool(3);
  engine::GameObject* first = pool->BorrowMeObjectFromPool<engine::GameObject>();
  engine::GameObject* second = pool->BorrowMeObjectFromPool<engine::GameObject>();
  ASSERT_EQ(pool->IdleCount(), 1u);

  Pooling(*first).Disable();
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_EQ(pool->IdleCount(), 2u);
  Pooling(*first).Disable();
  EXPECT_EQ(pool->IdleCount(), 2u) << "an idle copy is not pushed again";

  EXPECT_EQ(pool->BorrowMeObjectFromPool<engine::GameObject>(), first);
  EXPECT_NE(pool->BorrowMeObjectFromPool<engine::GameObject>(), second) << "the out copy is not handed out twice";
  EXPECT_EQ(pool->IdleCount(), 0u);
  EXPECT_EQ(CopyCount(scene, "Spark"), 3u);
}

TEST_F(PoolFixture, CopyLeftUnderAnotherObjectComesBackUnderTheHolderWhereItStands) {
  auto pool = MakePool(2);
  engine::GameObject& card = scene.CreateObject("Card");
  card.GetTransform().SetPosition({1.0f, 2.0f, 0.0f});
  for (int i = 0; i < 2; ++i) {
    auto* copy = pool->BorrowMeObjectFromPool<engine::Transform>();
    EXPECT_EQ(copy->Parent(), &pool->GetParent()) << "a borrowed copy first hangs under its holder";
    copy->SetParent(&card.GetTransform(), false);
    copy->SetLocalPosition({0.5f * static_cast<float>(i), 0.0f, -2.0f});
  }
  card.GetTransform().SetPosition({3.0f, 4.0f, 0.0f});

  // What Card::Clear does with the effects it finds under a card.
  for (IPooledEffect* effect : card.GetComponentsInChildren<IPooledEffect>(true)) effect->ReturnToPool();
  EXPECT_EQ(card.GetTransform().ChildCount(), 0u);
  EXPECT_EQ(pool->IdleCount(), 2u);
  for (engine::Transform* copy : pool->GetParent().Children()) {
    EXPECT_FALSE(copy->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(copy->Position().y, 4.0f);
    EXPECT_FLOAT_EQ(copy->Position().z, -2.0f);
  }
}

TEST_F(PoolFixture, CopyBorrowedWithExpiryComesBackAfterItsGameTimeAndWithoutStaysOut) {
  auto pool = MakePool(1);
  auto* copy = pool->BorrowMeObjectFromPool<engine::GameObject>(3.0f);
  EXPECT_FLOAT_EQ(Pooling(*copy).DisableItSelfInSeconds(), 3.0f);
  RunFor(scene, 2.9f);
  EXPECT_TRUE(copy->ActiveSelf());
  RunFor(scene, 0.1f);
  EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_EQ(pool->IdleCount(), 1u);
  EXPECT_FLOAT_EQ(Pooling(*copy).DisableItSelfInSeconds(), PoolingObject::NO_AUTO_DISABLE);

  EXPECT_EQ(pool->BorrowMeObjectFromPool<engine::GameObject>(), copy);
  RunFor(scene, 10.0f);
  EXPECT_TRUE(copy->ActiveSelf()) << "without expiry a copy stays out until told";
  EXPECT_EQ(pool->IdleCount(), 0u);
}

TEST_F(PoolFixture, ExpiryWaitsWhileGameTimeIsFrozen) {
  auto pool = MakePool(1);
  auto* copy = pool->BorrowMeObjectFromPool<engine::GameObject>(3.0f);
  scene.GetTime().SetTimeScale(0.0f);
  RunFor(scene, 5.0f);
  EXPECT_TRUE(copy->ActiveSelf());
  scene.GetTime().SetTimeScale(1.0f);
  RunFor(scene, 3.0f);
  EXPECT_FALSE(copy->ActiveSelf());
}

TEST_F(PoolFixture, CopyHandedBackEarlyIsNotCutShortByItsOldTimerOnTheNextBorrow) {
  auto pool = MakePool(1);
  auto* copy = pool->BorrowMeObjectFromPool<engine::GameObject>(3.0f);
  RunFor(scene, 1.0f);
  Pooling(*copy).Disable();
  ASSERT_EQ(pool->BorrowMeObjectFromPool<engine::GameObject>(), copy);
  RunFor(scene, 3.5f);
  EXPECT_TRUE(copy->ActiveSelf());
  EXPECT_EQ(pool->IdleCount(), 0u);
}

}  // namespace
}  // namespace klondike
