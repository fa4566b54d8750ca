// When tween callbacks run and which values tweens write, frame by frame on fixed steps.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr float kStep = 0.1f;

struct TweenFixture : ::testing::Test {
  Scene scene;
  TweenEngine& tweens = scene.Tweens();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Tick(kStep);
  }
  long Frame() const { return scene.GetTime().FrameCount(); }
};

// ---------------------------------------------------------------------------
// Start, update and completion frames
// ---------------------------------------------------------------------------

struct TimingCase {
  float delay;
  float duration;
  long startFrame;
  long completeFrame;
};

class TweenCallbackFrames : public TweenFixture, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(TweenCallbackFrames, StartAtTheEndOfTheDelayCompleteOnceAtDelayPlusDuration) {
  const TimingCase c = GetParam();
  std::vector<long> starts, completes, updates;
  float value = -1.0f;
  tweens.Float(nullptr, 0.0f, 1.0f, [&](float v) { value = v; },
               {.duration = c.duration, .delay = c.delay, .ease = Ease::Linear,
                .onStart = [&] { starts.push_back(Frame()); },
                .onUpdate = [&] { updates.push_back(Frame()); },
                .onComplete = [&] { completes.push_back(Frame()); }});
  Frames(static_cast<int>(c.completeFrame) + 5);
  EXPECT_EQ(starts, std::vector<long>{c.startFrame});
  EXPECT_EQ(completes, std::vector<long>{c.completeFrame});
  std::vector<long> expectedUpdates;
  for (long f = c.startFrame; f <= c.completeFrame; ++f) expectedUpdates.push_back(f);
  EXPECT_EQ(updates, expectedUpdates);
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(DelaysAndDurations, TweenCallbackFrames,
                         ::testing::Values(TimingCase{0.0f, 0.3f, 1, 3}, TimingCase{0.2f, 0.3f, 2, 5},
                                           TimingCase{0.15f, 0.3f, 2, 5}, TimingCase{0.5f, 0.0f, 5, 5},
                                           TimingCase{0.0f, 0.0f, 1, 1}, TimingCase{0.3f, 1.0f, 3, 13}));

TEST_F(TweenFixture, ValuesFollowTheEaseAfterTheDelayAndEndExactly) {
  std::vector<float> values;
  tweens.Float(nullptr, 10.0f, 20.0f, [&](float v) { values.push_back(v); },
               {.duration = 0.4f, .delay = 0.1f, .ease = Ease::InQuad});
  Frames(6);
  ASSERT_EQ(values.size(), 5u);  // frames 1 (delay ends, t = 0) to 5
  const float expected[] = {10.0f, 10.625f, 12.5f, 15.625f, 20.0f};
  for (std::size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], expected[i], 1e-4f) << i;
}

TEST_F(TweenFixture, UnsetEaseUsesTheLibraryDefault) {
  float value = 0.0f;
  auto half = [&](Ease ease) {
    tweens.Float(nullptr, 0.0f, 1.0f, [&](float v) { value = v; }, {.duration = 0.2f, .ease = ease});
    Frames(1);
    tweens.KillAll();
    return value;
  };
  EXPECT_EQ(tweens.DefaultEase(), Ease::OutQuad);
  EXPECT_NEAR(half(Ease::Unset), 0.75f, 1e-5f);
  tweens.SetDefaultEase(Ease::Linear);
  EXPECT_NEAR(half(Ease::Unset), 0.5f, 1e-5f);
  EXPECT_NEAR(half(Ease::InQuad), 0.25f, 1e-5f);
}

TEST(EaseCurves, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_NEAR(EaseValue(ease, 0.0f), 0.0f, 1e-3f) << i;
    EXPECT_NEAR(EaseValue(ease, 1.0f), 1.0f, 1e-3f) << i;
  }
  EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f);  // overshoots
  EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);
  EXPECT_NEAR(EaseValue(Ease::InOutSine, 0.5f), 0.5f, 1e-5f);
  EXPECT_NEAR(EaseValue(Ease::OutBounce, 1.0f / 2.75f), 1.0f, 1e-5f);
}

// Starts one tween from Update and one from LateUpdate of the first frame.
class Starter : public Component {
 public:
  std::vector<long> updateTweenDone, lateTweenDone;

 protected:
  void Update() override {
    if (GetScene().GetTime().FrameCount() != 1) return;
    GetScene().Tweens().Float(nullptr, 0, 1, nullptr, {.duration = 0.2f, .onComplete = [this] {
                                                         updateTweenDone.push_back(GetScene().GetTime().FrameCount());
                                                       }});
  }
  void LateUpdate() override {
    if (GetScene().GetTime().FrameCount() != 1) return;
    GetScene().Tweens().Float(nullptr, 0, 1, nullptr, {.duration = 0.2f, .onComplete = [this] {
                                                         lateTweenDone.push_back(GetScene().GetTime().FrameCount());
                                                       }});
  }
};

TEST_F(TweenFixture, TweensStartedInUpdateMoveThatFrameThoseFromLateUpdateTheNext) {
  Starter& starter = scene.CreateObject("Starter").AddComponent<Starter>();
  Frames(5);
  EXPECT_EQ(starter.updateTweenDone, std::vector<long>{2});
  EXPECT_EQ(starter.lateTweenDone, std::vector<long>{3});
}

// ---------------------------------------------------------------------------
// Loops
// ---------------------------------------------------------------------------

TEST_F(TweenFixture, EndlessYoyoGoesBackAndForthAndNeverCompletes) {
  std::vector<float> values;
  bool completed = false;
  Tween t = tweens.Float(nullptr, 0.0f, 0.5f, [&](float v) { values.push_back(v); },
                         {.duration = 0.4f, .ease = Ease::Linear, .loops = -1, .loopType = LoopType::Yoyo,
                          .onComplete = [&] { completed = true; }});
  Frames(40);
  ASSERT_EQ(values.size(), 40u);
  const float cycle[] = {0.125f, 0.25f, 0.375f, 0.5f, 0.375f, 0.25f, 0.125f, 0.0f};
  for (std::size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], cycle[i % 8], 1e-4f) << "frame " << i + 1;
  EXPECT_FALSE(completed);
  EXPECT_TRUE(t.IsActive());
}

struct LoopCase {
  int loops;
  LoopType type;
  std::vector<float> values;  // one per frame of 0.1 s, duration 0.2 s
};

class TweenFiniteLoops : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenFiniteLoops, PlayEachLoopAndCompleteAfterTheLast) {
  const LoopCase c = GetParam();
  GameObject& card = scene.CreateObject("Card");
  int completes = 0;
  tweens.MoveLocal(card.GetTransform(), {2, 0, 0},
                   {.duration = 0.2f, .ease = Ease::Linear, .loops = c.loops, .loopType = c.type,
                    .onComplete = [&] { ++completes; }});
  std::vector<float> xs;
  for (std::size_t i = 0; i < c.values.size() + 2; ++i) {
    Frames(1);
    xs.push_back(card.GetTransform().LocalPosition().x);
  }
  for (std::size_t i = 0; i < c.values.size(); ++i) EXPECT_NEAR(xs[i], c.values[i], 1e-4f) << "frame " << i + 1;
  EXPECT_NEAR(xs.back(), c.values.back(), 1e-6f);  // stays where the last loop ended
  EXPECT_EQ(completes, 1);
}

INSTANTIATE_TEST_SUITE_P(
    RestartAndYoyo, TweenFiniteLoops,
    ::testing::Values(LoopCase{2, LoopType::Restart, {1, 2, 1, 2}}, LoopCase{2, LoopType::Yoyo, {1, 2, 1, 0}},
                      LoopCase{3, LoopType::Yoyo, {1, 2, 1, 0, 1, 2}}));

// ---------------------------------------------------------------------------
// Kills
// ---------------------------------------------------------------------------

enum class KillBy { Handle, Target, Id, All };

struct KillCase {
  KillBy by;
  bool complete;
};

class TweenKills : public TweenFixture, public ::testing::WithParamInterface<KillCase> {};

TEST_P(TweenKills, CompletingJumpsToTheEndAndCompletesOnceOtherwiseNothingRuns) {
  const KillCase c = GetParam();
  GameObject& card = scene.CreateObject("Card");
  GameObject& other = scene.CreateObject("Other");
  int completes = 0, updates = 0;
  Tween t = tweens.Move(card.GetTransform(), {4, 0, 0},
                        {.duration = 0.4f, .ease = Ease::Linear, .id = 7, .onUpdate = [&] { ++updates; },
                         .onComplete = [&] { ++completes; }});
  int otherCompletes = 0;
  tweens.Move(other.GetTransform(), {1, 0, 0}, {.duration = 0.4f, .onComplete = [&] { ++otherCompletes; }});
  Frames(1);
  int killed = 0;
  switch (c.by) {
    case KillBy::Handle: t.Kill(c.complete); killed = 1; break;
    case KillBy::Target: killed = tweens.Kill(card, c.complete); break;
    case KillBy::Id: killed = tweens.KillById(7, c.complete); break;
    case KillBy::All: killed = tweens.KillAll(c.complete); break;
  }
  EXPECT_EQ(killed, c.by == KillBy::All ? 2 : 1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(tweens.IsTweening(card));
  EXPECT_EQ(completes, c.complete ? 1 : 0);
  EXPECT_NEAR(card.GetTransform().Position().x, c.complete ? 4.0f : 1.0f, 1e-5f);
  Frames(10);
  t.Kill(true);  // a second kill of a dead tween does nothing
  EXPECT_EQ(completes, c.complete ? 1 : 0);
  EXPECT_EQ(updates, 1);
  EXPECT_NEAR(card.GetTransform().Position().x, c.complete ? 4.0f : 1.0f, 1e-5f);
  EXPECT_EQ(otherCompletes, c.by == KillBy::All && !c.complete ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(HandleTargetIdAll, TweenKills,
                         ::testing::Values(KillCase{KillBy::Handle, false}, KillCase{KillBy::Handle, true},
                                           KillCase{KillBy::Target, false}, KillCase{KillBy::Target, true},
                                           KillCase{KillBy::Id, false}, KillCase{KillBy::Id, true},
                                           KillCase{KillBy::All, false}, KillCase{KillBy::All, true}));

TEST_F(TweenFixture, CompletingDuringTheDelayReadsTheStartAndLandsOnTheEnd) {
  GameObject& card = scene.CreateObject("Card");
  card.GetTransform().SetPosition({1, 1, 0});
  int starts = 0, completes = 0;
  Tween t = tweens.Move(card.GetTransform(), {3, 1, 0},
                        {.duration = 0.2f, .delay = 1.0f, .loops = 2, .loopType = LoopType::Yoyo,
                         .onStart = [&] { ++starts; }, .onComplete = [&] { ++completes; }});
  Frames(2);
  t.Kill(true);
  // An even number of yoyo loops ends where it began.
  EXPECT_NEAR(card.GetTransform().Position().x, 1.0f, 1e-6f);
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(completes, 1);
}

// ---------------------------------------------------------------------------
// Time scale, pause and IsTweening
// ---------------------------------------------------------------------------

TEST_F(TweenFixture, TimeScaleZeroFreezesDelaysAndValues) {
  float value = 0.0f;
  int starts = 0;
  tweens.Float(nullptr, 0.0f, 1.0f, [&](float v) { value = v; }, {.duration = 0.4f, .ease = Ease::Linear});
  tweens.Float(nullptr, 0.0f, 1.0f, nullptr, {.duration = 0.4f, .delay = 0.2f, .onStart = [&] { ++starts; }});
  Frames(1);
  EXPECT_NEAR(value, 0.25f, 1e-5f);
  scene.GetTime().SetTimeScale(0.0f);
  Frames(20);
  EXPECT_NEAR(value, 0.25f, 1e-5f);
  EXPECT_EQ(starts, 0);
  scene.GetTime().SetTimeScale(0.5f);
  Frames(2);  // 0.1 s of game time
  EXPECT_NEAR(value, 0.5f, 1e-5f);
  EXPECT_EQ(starts, 1);
}

TEST_F(TweenFixture, PausedTweensCountAsTweeningAndHoldTheirValue) {
  GameObject& card = scene.CreateObject("Card");
  GameObject& idle = scene.CreateObject("Idle");
  Tween t = tweens.MoveLocal(card.GetTransform(), {1, 0, 0}, {.duration = 0.4f, .ease = Ease::Linear});
  EXPECT_TRUE(tweens.IsTweening(card));
  EXPECT_FALSE(tweens.IsTweening(idle));
  Frames(1);
  t.Pause();
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  Frames(5);
  EXPECT_TRUE(tweens.IsTweening(card));
  EXPECT_NEAR(card.GetTransform().LocalPosition().x, 0.25f, 1e-5f);
  t.Play();
  Frames(3);
  EXPECT_NEAR(card.GetTransform().LocalPosition().x, 1.0f, 1e-5f);
  EXPECT_FALSE(tweens.IsTweening(card));
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenFixture, TweensInTheirDelayCountAsTweening) {
  GameObject& card = scene.CreateObject("Card");
  tweens.Scale(card.GetTransform(), glm::vec3(2.0f), {.duration = 0.1f, .delay = 0.5f});
  Frames(3);
  EXPECT_TRUE(tweens.IsTweening(card));
  EXPECT_EQ(card.GetTransform().LocalScale(), glm::vec3(1.0f));
  Frames(3);
  EXPECT_FALSE(tweens.IsTweening(card));
  EXPECT_EQ(card.GetTransform().LocalScale(), glm::vec3(2.0f));
}

// ---------------------------------------------------------------------------
// Value kinds
// ---------------------------------------------------------------------------

TEST_F(TweenFixture, WorldMoveReachesTheWorldPointUnderAMovedParent) {
  GameObject& parent = scene.CreateObject("Parent");
  parent.GetTransform().SetPosition({10, 0, 0});
  GameObject& card = scene.CreateObject("Card", &parent.GetTransform());
  GameObject& other = scene.CreateObject("Other", &parent.GetTransform());
  tweens.Move(card.GetTransform(), {1, 2, 3}, {.duration = 0.2f});
  tweens.MoveLocal(other.GetTransform(), {1, 2, 3}, {.duration = 0.2f});
  Frames(2);
  EXPECT_NEAR(glm::distance(card.GetTransform().Position(), glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(other.GetTransform().Position(), glm::vec3(11, 2, 3)), 0.0f, 1e-5f);
}

TEST_F(TweenFixture, IntRoundsAndColourAndFadeReadTheirStartWhenTheDelayEnds) {
  std::vector<int> ints;
  tweens.Int(nullptr, 0, 10, [&](int v) { ints.push_back(v); }, {.duration = 0.4f, .ease = Ease::Linear});
  GameObject& sprite = scene.CreateObject("Sprite");
  glm::vec4 colour{1, 0, 0, 1};
  glm::vec4 faded{0, 0, 1, 1};
  tweens.Color(sprite, [&] { return colour; }, [&](glm::vec4 c) { colour = c; }, glm::vec4(0, 1, 0, 0),
               {.duration = 0.2f, .delay = 0.2f, .ease = Ease::Linear});
  tweens.Fade(sprite, [&] { return faded; }, [&](glm::vec4 c) { faded = c; }, 0.0f,
              {.duration = 0.2f, .delay = 0.2f, .ease = Ease::Linear});
  Frames(1);
  colour = {0, 0, 0, 1};  // changed during the delay: the tweens start from here
  faded = {0, 0, 0.5f, 1};
  Frames(2);
  EXPECT_NEAR(colour.g, 0.5f, 1e-5f);
  EXPECT_NEAR(colour.r, 0.0f, 1e-5f);
  EXPECT_NEAR(colour.a, 0.5f, 1e-5f);
  EXPECT_NEAR(faded.b, 0.5f, 1e-5f);
  EXPECT_NEAR(faded.a, 0.5f, 1e-5f);
  Frames(2);
  EXPECT_EQ(ints, (std::vector<int>{3, 5, 8, 10}));  // 2.5 rounds away from zero
  EXPECT_EQ(faded, glm::vec4(0, 0, 0.5f, 0));
}

TEST_F(TweenFixture, Vector2TweensAnAnchoredPosition) {
  glm::vec2 anchored{0, -100};
  tweens.Vector2(nullptr, anchored, glm::vec2(0, 50), [&](glm::vec2 v) { anchored = v; },
                 {.duration = 0.2f, .ease = Ease::Linear});
  Frames(1);
  EXPECT_NEAR(anchored.y, -25.0f, 1e-4f);
  Frames(1);
  EXPECT_EQ(anchored, glm::vec2(0, 50));
}

}  // namespace
