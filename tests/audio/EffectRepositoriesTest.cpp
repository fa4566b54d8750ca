// The animation and effect repositories with their own templates: the pools'
// first sizes, the ember pool's growth on the first borrow, and the glint and
// shine layers, whose own animations hand them back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ICardGlints.h"
#include "audio/AnimationRepository.h"
#include "audio/CardGlintLayerAnimation.h"
#include "audio/FXRepository.h"
#include "audio/ShiningLayerAnimation.h"
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/audio/AudioTestSupport.h"

namespace klondike {
namespace {

using audio_test::ActiveCopies;
using audio_test::CopyCount;
using audio_test::RunFor;

struct RepositoriesFixture : ::testing::Test {
  engine::Scene scene;
  // The scene owns the object; this is only a reference to it, so the scene has to be declared
  // first.
  engine::GameObject& repositories = scene.CreateObject("Repositories");

  void SetUp() override {
    repositories.AddComponent<AnimationRepository>();
    repositories.AddComponent<FXRepository>();
  }
  float LayerAlpha(engine::Transform& copy) {
    return copy.Owner().GetComponentInChildren<engine::SpriteRenderer>(true)->Alpha();
  }
};

TEST_F(RepositoriesFixture, PoolsStartAtTheirSizesUnderTheRepository) {
  struct Start {
    const char* templateName;
    std::size_t copies;
  };
  // An ember pool of size 0 must still have its holder: only the copies wait for the first borrow.
  for (const Start start : {Start{"AnimatedGameScoreBalloon", 2}, Start{"AnimatedCardGlintLayer", 2},
                            Start{"AnimatedShinningLayer", 1}, Start{"AnimatedCardSelectionLayer", 1},
                            Start{"EmberFX", 0}}) {
    SCOPED_TRACE(start.templateName);
    engine::GameObject* holder = audio_test::Holder(scene, start.templateName);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetTransform().Parent(), &repositories.GetTransform());
    EXPECT_EQ(CopyCount(scene, start.templateName), start.copies);
    EXPECT_TRUE(ActiveCopies(scene, start.templateName).empty());
  }
}

// The empty pool grows by ten at once and hands out from the end, so the first borrow gets number
// 9 and the next number 8. The second borrow asks for another component type and still draws from
// the same pool.
TEST_F(RepositoriesFixture, FirstEmberBorrowMakesTenAndHandsOutAnEmittingNumberNine) {
  engine::ParticleSystem* ember = FXRepository::GetEmberFX();
  ASSERT_NE(ember, nullptr);
  EXPECT_EQ(ember->Owner().Name(), "EmberFX9");
  EXPECT_EQ(CopyCount(scene, "EmberFX"), 10u);
  EXPECT_TRUE(ember->IsEmitting());
  // Half a second is five ticks of 0.1 s, enough for the first particles to appear.
  RunFor(scene, 0.5f);
  EXPECT_GT(ember->ParticleCount(), 0u);
  EXPECT_TRUE(ember->Owner().ActiveSelf()) << "borrowed without expiry";
  EXPECT_EQ(FXRepository::GetEmberFX<engine::Transform>()->Owner().Name(), "EmberFX8");
}

TEST_F(RepositoriesFixture, GlintFlashesAndHandsItselfBackWhenItsAnimationEnds) {
  engine::Transform* glint = AnimationRepository::CardGlints().GetAnimatedCardGlintLayer();
  ASSERT_NE(glint, nullptr);
  glint->SetPosition({2.0f, 9.3f, -0.5f});
  EXPECT_TRUE(glint->Owner().ActiveSelf());
  EXPECT_FLOAT_EQ(LayerAlpha(*glint), 0.0f);
  // Up within the first frames, then fading until the copy goes back.
  std::vector<float> alphas;
  // The limit of 20 ticks, two seconds, ends the loop if the glint never goes back; the size check
  // below then fails instead of the test hanging.
  while (glint->Owner().ActiveSelf() && alphas.size() < 20) {
    scene.Tick(audio_test::STEP);
    alphas.push_back(LayerAlpha(*glint));
  }
  ASSERT_GE(alphas.size(), 3u);
  // One alpha is noted per tick of 0.1 s, so nine of them put the return at the tick that reaches
  // 0.9 s.
  EXPECT_EQ(alphas.size(), 9u) << "back after " << CardGlintLayerAnimation::GLINT_DURATION << " s";
  EXPECT_GT(alphas[0], 0.6f);
  // The comparison starts with the third frame against the second, since the peak may fall on
  // either of the first two.
  for (std::size_t i = 2; i < alphas.size(); ++i) EXPECT_LT(alphas[i], alphas[i - 1]) << "frame " << i;
  EXPECT_FALSE(glint->Owner().ActiveSelf());
  EXPECT_EQ(glint->Parent(), &audio_test::Holder(scene, "AnimatedCardGlintLayer")->GetTransform());
  // The pool began with two copies. Borrowing two now makes a third only if the glint were still
  // out, so a count of two proves its return.
  for (int i = 0; i < 2; ++i) ASSERT_NE(AnimationRepository::GetAnimatedCardGlintLayer(), nullptr);
  EXPECT_EQ(CopyCount(scene, "AnimatedCardGlintLayer"), 2u) << "the glint was back, so the pool did not grow";
}

TEST_F(RepositoriesFixture, ShineGlowsUntilToldToHideAndThenHandsItselfBack) {
  engine::Transform* shine = AnimationRepository::GetAnimatedShinningLayer();
  ASSERT_NE(shine, nullptr);
  // Five seconds without the trigger show that the shine, unlike the glint, doesn't end by itself.
  RunFor(scene, 5.0f);
  EXPECT_TRUE(shine->Owner().ActiveSelf());
  EXPECT_GT(LayerAlpha(*shine), 0.5f);

  // What the magic wand does when its card flies off.
  auto* animator = shine->Owner().GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->CurrentState(), ShiningLayerAnimation::SHINING_STATE);
  animator->SetTrigger(ShiningLayerAnimation::TRIGGER_HIDE_CARD_SHINNING);
  // One tick is enough to change state, but the copy must stay active through the fade and goes
  // back only when that is over.
  RunFor(scene, 0.1f);
  EXPECT_EQ(animator->CurrentState(), ShiningLayerAnimation::HIDING_STATE);
  EXPECT_TRUE(shine->Owner().ActiveSelf());
  RunFor(scene, ShiningLayerAnimation::FADE_DURATION);
  EXPECT_FALSE(shine->Owner().ActiveSelf());

  // Borrowed again, it glows anew, even with the trigger set once more while it was idle.
  animator->SetTrigger(ShiningLayerAnimation::TRIGGER_HIDE_CARD_SHINNING);
  // The pool holds a single copy, so the same one returns, with the animator used above. A trigger
  // surviving from its idle time would send it into hiding during the next second, hence the
  // checks on the state and on IsHiding.
  EXPECT_EQ(AnimationRepository::GetAnimatedShinningLayer(), shine);
  RunFor(scene, 1.0f);
  EXPECT_TRUE(shine->Owner().ActiveSelf());
  EXPECT_EQ(animator->CurrentState(), ShiningLayerAnimation::SHINING_STATE);
  EXPECT_FALSE(shine->Owner().GetComponent<ShiningLayerAnimation>()->IsHiding());
}

// Neither of these has an animation that hands it back: after ten seconds, far longer than a glint
// lasts, both are still out, so returning them is up to the borrower.
TEST_F(RepositoriesFixture, BalloonAndSelectionLayerStayOutUntilHandedBack) {
  engine::Transform* balloon = AnimationRepository::GetAnimatedGameScoreBalloon();
  engine::Transform* selection = AnimationRepository::GetAnimatedCardSelectionLayer();
  ASSERT_NE(balloon, nullptr);
  ASSERT_NE(selection, nullptr);
  RunFor(scene, 10.0f);
  EXPECT_TRUE(balloon->Owner().ActiveSelf());
  EXPECT_TRUE(selection->Owner().ActiveSelf());
}

// A plain TEST without the fixture, so no repository exists and a borrow answers null. When it
// runs after the fixture's tests in one process, it also shows that repositories destroyed with
// their scenes are no longer reachable.
TEST(EffectRepositoriesAbsent, BorrowsGiveNothingWithoutARepository) {
  EXPECT_EQ(AnimationRepository::GetAnimatedCardGlintLayer(), nullptr);
  EXPECT_EQ(AnimationRepository::CardGlints().GetAnimatedCardGlintLayer(), nullptr);
  EXPECT_EQ(AnimationRepository::GetAnimatedGameScoreBalloon(), nullptr);
  EXPECT_EQ(FXRepository::GetEmberFX(), nullptr);
}

}  // namespace
}  // namespace klondike
