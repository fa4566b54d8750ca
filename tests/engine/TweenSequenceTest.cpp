// Sequences: placement of tweens and callbacks on the timeline, loops, kills.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// Seconds per frame. An event at 0.7 s on a timeline that starts at once is therefore expected in
// frame 7.
constexpr float kStep = 0.1f;

// Gives each test a scene with one card and a list of events. Callbacks made by Mark add entries
// such as "callback@7", so one comparison checks both the order and the frame.
struct TweenSequence : ::testing::Test {
  Scene scene;
  // Has to be declared after the scene, as does the card, because both are initialised from it.
  TweenEngine& tweens = scene.Tweens();
  GameObject& card = scene.CreateObject("Card");
  std::vector<std::string> events;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Tick(kStep);
  }
  std::string At(const char* what) { return std::string(what) + "@" + std::to_string(scene.GetTime().FrameCount()); }
  std::function<void()> Mark(const char* what) {
    // The frame number is read when the callback runs, not when it is made. Only the pointer to
    // the name is captured, so pass string literals, which outlive the sequence.
    return [this, what] { events.push_back(At(what)); };
  }
  float X() const { return card.GetTransform().LocalPosition().x; }
};

TEST_F(TweenSequence, AppendJoinInsertIntervalAndCallbacksRunAtTheirPlaces) {
  float value = 0.0f;
  // The timeline: the move covers 0 to 0.2 s and the joined float 0 to 0.4. The interval then
  // reaches 0.7, where the callback sits. The scale is inserted at 0.8 and waits 0.1, so it runs
  // from 0.9 to 1.1.
  Sequence s = tweens.CreateSequence({.onStart = Mark("seqStart"), .onComplete = Mark("seqComplete")});
  s.Append(tweens.MoveLocal(card.GetTransform(), {2, 0, 0},
                            {.duration = 0.2f, .ease = Ease::Linear, .onStart = Mark("moveStart"),
                             .onComplete = Mark("moveComplete")}))
      .Join(tweens.Float(&card, 0, 1, [&](float v) { value = v; },
                         {.duration = 0.4f, .ease = Ease::Linear, .onComplete = Mark("floatComplete")}))
      .AppendInterval(0.3f)
      .AppendCallback(Mark("callback"))
      .Insert(0.8f, tweens.Scale(card.GetTransform(), glm::vec3(3), {.duration = 0.2f, .delay = 0.1f,
                                                                     .ease = Ease::Linear, .onStart = Mark("scaleStart"),
                                                                     .onComplete = Mark("scaleComplete")}));
  // The delay of the inserted tween counts towards the length: 0.8 + 0.1 + 0.2.
  EXPECT_NEAR(s.Duration(), 1.1f, 1e-6f);
  Frames(1);
  EXPECT_NEAR(X(), 1.0f, 1e-5f);
  EXPECT_NEAR(value, 0.25f, 1e-5f);
  Frames(5);
  // At 0.6 s the move and the float are over and the scale has not begun.
  EXPECT_TRUE(tweens.IsTweening(card));  // its tweens count while the timeline runs
  Frames(4);
  // Frame 10 is halfway through the scale from 1 to 3.
  EXPECT_NEAR(card.GetTransform().LocalScale().x, 2.0f, 1e-5f);
  Frames(3);
  // Where events share a frame, the sequence starts before its first tween and completes after its
  // last one.
  EXPECT_EQ(events, (std::vector<std::string>{"seqStart@1", "moveStart@1", "moveComplete@2", "floatComplete@4",
                                              "callback@7", "scaleStart@9", "scaleComplete@11", "seqComplete@11"}));
  EXPECT_FALSE(s.IsActive());
  EXPECT_FALSE(tweens.IsTweening(card));
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

struct SequenceLoopCase {
  LoopType type;
  std::vector<float> xs;
};

// The fixture already derives from the GoogleTest base class, so the parameter comes from
// WithParamInterface; TestWithParam would bring in that base a second time.
class TweenSequenceLoops : public TweenSequence, public ::testing::WithParamInterface<SequenceLoopCase> {};

TEST_P(TweenSequenceLoops, EachLoopPlaysTheTimelineAgainAndTheLastCompletesIt) {
  int callbacks = 0, moveCompletes = 0, completes = 0;
  tweens.CreateSequence({.loops = 2, .loopType = GetParam().type, .onComplete = [&] { ++completes; }})
      .Append(tweens.MoveLocal(card.GetTransform(), {2, 0, 0},
                               {.duration = 0.2f, .ease = Ease::Linear, .onComplete = [&] { ++moveCompletes; }}))
      .AppendCallback([&] { ++callbacks; });
  std::vector<float> xs;
  // Two loops of 0.2 s fill four frames. The two extra frames show that the card then stays at its
  // end value and that nothing completes again.
  for (int i = 0; i < 6; ++i) {
    Frames(1);
    xs.push_back(X());
  }
  const auto& expected = GetParam().xs;
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-5f) << "frame " << i + 1;
  EXPECT_EQ(xs.back(), expected.back());
  EXPECT_EQ(completes, 1);
  // Going forwards passes the callback and ends the tween; a yoyo's way back passes neither.
  EXPECT_EQ(callbacks, GetParam().type == LoopType::Restart ? 2 : 1);
  EXPECT_EQ(moveCompletes, GetParam().type == LoopType::Restart ? 2 : 1);
}

// Restart jumps back to 0 before the second loop, so frame 3 reads 1 on the way up. Yoyo reads the
// same 1 on its way back down to 0.
INSTANTIATE_TEST_SUITE_P(RestartAndYoyo, TweenSequenceLoops,
                         ::testing::Values(SequenceLoopCase{LoopType::Restart, {1, 2, 1, 2}},
                                           SequenceLoopCase{LoopType::Yoyo, {1, 2, 1, 0}}));

TEST_F(TweenSequence, EndlessTimelineRepeatsUntilKilled) {
  int callbacks = 0, completes = 0;
  Sequence s = tweens.CreateSequence({.loops = -1, .onComplete = [&] { ++completes; }});
  s.AppendInterval(0.2f).AppendCallback([&] { ++callbacks; });
  Frames(10);
  // The callback sits at the end of a 0.2 s loop, so ten frames pass it five times.
  EXPECT_EQ(callbacks, 5);
  s.Kill();
  Frames(4);
  EXPECT_EQ(callbacks, 5);
  EXPECT_EQ(completes, 0);
}

TEST_F(TweenSequence, KillWithCompleteRunsTheRestOfTheTimelineOnce) {
  GameObject& other = scene.CreateObject("Other");
  Sequence s = tweens.CreateSequence({.onComplete = Mark("seqComplete")});
  s.Append(tweens.MoveLocal(card.GetTransform(), {2, 0, 0}, {.duration = 0.2f, .onComplete = Mark("first")}))
      .AppendCallback(Mark("callback"))
      .Append(tweens.MoveLocal(other.GetTransform(), {0, 3, 0}, {.duration = 0.2f, .onComplete = Mark("second")}));
  Frames(1);
  // Plays out what is left within this call, in timeline order. The second move had not begun, yet
  // it still reaches its end value and reports completion, all in frame 1.
  s.Kill(true);
  EXPECT_EQ(events, (std::vector<std::string>{"first@1", "callback@1", "second@1", "seqComplete@1"}));
  EXPECT_EQ(X(), 2.0f);
  EXPECT_EQ(other.GetTransform().LocalPosition().y, 3.0f);
  EXPECT_FALSE(tweens.IsTweening(card));
  Frames(5);
  EXPECT_EQ(events.size(), 4u);
}

TEST_F(TweenSequence, KillWithoutCompletingStopsEverythingInside) {
  int callbacks = 0;
  Sequence s = tweens.CreateSequence({.onComplete = [&] { ++callbacks; }});
  s.Append(tweens.MoveLocal(card.GetTransform(), {2, 0, 0}, {.duration = 0.4f, .ease = Ease::Linear,
                                                             .onComplete = [&] { ++callbacks; }}))
      .AppendCallback([&] { ++callbacks; });
  Frames(1);
  // The tween inside is not counted on its own; the result is the one sequence that owns it.
  EXPECT_EQ(tweens.KillAll(), 1);
  EXPECT_FALSE(tweens.IsTweening(card));
  Frames(6);
  // One of four linear steps towards 2 was taken, and the card stays where the kill left it.
  EXPECT_NEAR(X(), 0.5f, 1e-5f);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenSequence, TweenInsideWhoseTargetDiesLeavesTheRestRunning) {
  GameObject& doomed = scene.CreateObject("Doomed");
  int doomedCompletes = 0;
  Sequence s = tweens.CreateSequence({.onComplete = Mark("seqComplete")});
  s.Append(tweens.MoveLocal(doomed.GetTransform(), {1, 0, 0}, {.duration = 0.4f, .onComplete = [&] {
                                                                  ++doomedCompletes;
                                                                }}))
      .Join(tweens.MoveLocal(card.GetTransform(), {2, 0, 0}, {.duration = 0.4f}))
      .AppendCallback(Mark("callback"));
  Frames(1);
  scene.Destroy(doomed);
  Frames(4);
  EXPECT_EQ(doomedCompletes, 0);
  EXPECT_EQ(X(), 2.0f);
  // The callback keeps its place at 0.4 s although one of the two tweens before it is gone.
  EXPECT_EQ(events, (std::vector<std::string>{"callback@4", "seqComplete@4"}));
}

TEST_F(TweenSequence, KillingOneTweenInsideByItsTargetKeepsTheTimeline) {
  Sequence s = tweens.CreateSequence({.onComplete = Mark("seqComplete")});
  s.Append(tweens.MoveLocal(card.GetTransform(), {2, 0, 0}, {.duration = 0.4f, .onComplete = Mark("move")}))
      .AppendCallback(Mark("callback"));
  Frames(1);
  // Reaches the tween inside through its target and leaves the sequence alone. The span of the
  // dead tween still passes as time, so the callback comes at 0.4 s and not at once.
  EXPECT_EQ(tweens.Kill(card), 1);
  EXPECT_TRUE(s.IsActive());
  Frames(4);
  EXPECT_EQ(events, (std::vector<std::string>{"callback@4", "seqComplete@4"}));
}

TEST_F(TweenSequence, BuildingAfterTheStartIsRefused) {
  Sequence s = tweens.CreateSequence();
  s.AppendInterval(0.5f);
  Frames(1);
  Tween late = tweens.MoveLocal(card.GetTransform(), {1, 0, 0}, {.duration = 0.2f});
  // In debug builds the append has to abort, and GoogleTest runs it in a child process, so this
  // scene is not touched. In other builds it runs right here, and the checks below show that it
  // changed nothing.
  EXPECT_DEBUG_DEATH(s.Append(late), "");
  EXPECT_NEAR(s.Duration(), 0.5f, 1e-6f);
  Frames(2);
  EXPECT_NEAR(X(), 1.0f, 1e-6f);  // refused, so it ran on its own
}

}  // namespace
