// Structural changes from callbacks, targets that die, stale handles and growth
// past the preallocated room.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// Seconds per frame. The expected frame numbers below follow from it: a tween of 0.5 s completes
// in frame 5.
constexpr float kStep = 0.1f;

// Collects log lines for as long as it lives. The listener holds a pointer to this object, so it
// must stay in place and not be copied or moved. The destructor clears the listener instead of
// restoring an earlier one, so only one capture should exist at a time.
struct LogCapture {
  std::vector<std::pair<LogLevel, std::string>> lines;
  LogCapture() {
    Log::SetListener(
        [](LogLevel level, std::string_view line, void* self) {
          // The line arrives as a view, so its text is copied into a string that can be checked
          // after the call.
          static_cast<LogCapture*>(self)->lines.emplace_back(level, std::string(line));
        },
        this);
  }
  ~LogCapture() { Log::SetListener(nullptr, nullptr); }
  int Count(LogLevel level) const {
    int n = 0;
    for (auto& [l, text] : lines) n += l == level;
    return n;
  }
};

struct TweenLifetime : ::testing::Test {
  Scene scene;
  // Members are initialised in the order of declaration, so this has to stay below the scene it is
  // taken from.
  TweenEngine& tweens = scene.Tweens();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Tick(kStep);
  }
  long Frame() const { return scene.GetTime().FrameCount(); }
};

// ---------------------------------------------------------------------------
// Kills and starts from callbacks
// ---------------------------------------------------------------------------

TEST_F(TweenLifetime, TweenKilledFromItsOwnUpdateRunsNothingMoreAndOthersCarryOn) {
  int updates = 0, completes = 0, victimUpdates = 0, otherCompletes = 0;
  // Declared ahead of the tween so that the callback can capture the handles by reference. Both
  // are assigned before the first frame runs the callback.
  Tween self, victim;
  self = tweens.Float(nullptr, 0, 1, nullptr,
                      {.duration = 0.5f, .onUpdate = [&] {
                         if (++updates == 2) {
                           self.Kill();
                           victim.Kill();  // later in the list: not advanced this frame
                         }
                       },
                       .onComplete = [&] { ++completes; }});
  victim = tweens.Float(nullptr, 0, 1, nullptr, {.duration = 0.5f, .onUpdate = [&] { ++victimUpdates; }});
  long otherCompleteFrame = 0;
  tweens.Float(nullptr, 0, 1, nullptr, {.duration = 0.5f, .onComplete = [&] {
                                          ++otherCompletes;
                                          otherCompleteFrame = Frame();
                                        }});
  Frames(10);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(completes, 0);
  // The victim was started after the tween that kills it, so it updates after it within a frame.
  // It gets its turn in frame 1 and is dead before its turn in frame 2.
  EXPECT_EQ(victimUpdates, 1);
  EXPECT_FALSE(self.IsActive());
  EXPECT_FALSE(victim.IsActive());
  EXPECT_EQ(otherCompletes, 1);
  // The kills earlier in the same list must not make this tween skip or repeat a step: five steps
  // of 0.1 s still end it in frame 5.
  EXPECT_EQ(otherCompleteFrame, 5);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenLifetime, SetterThatKillsItsTweenStopsItsCallbacks) {
  int updates = 0, completes = 0, sets = 0;
  Tween self;
  self = tweens.Float(nullptr, 0, 1, [&](float) {
    // The second write happens in frame 2, and the kill takes effect before the update callback of
    // that same step. That leaves two sets but only one update.
    if (++sets == 2) self.Kill();
  }, {.duration = 0.3f, .onUpdate = [&] { ++updates; }, .onComplete = [&] { ++completes; }});
  Frames(5);
  EXPECT_EQ(sets, 2);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(completes, 0);
}

TEST_F(TweenLifetime, TweenCompletedFromItsOwnStartCompletesOnceAtItsEndValue) {
  int updates = 0, completes = 0;
  float value = 0.0f;
  Tween self;
  self = tweens.Float(nullptr, 0, 8, [&](float v) { value = v; },
                      {.duration = 1.0f, .delay = 0.2f, .onStart = [&] { self.Kill(true); },
                       .onUpdate = [&] { ++updates; }, .onComplete = [&] {
                         ++completes;
                         self.Kill(true);  // already completing: nothing happens
                       }});
  Frames(5);
  EXPECT_EQ(completes, 1);
  // Completing through Kill(true) writes the end value 8 through the setter and calls the
  // completion callback, but does not count as an update.
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(value, 8.0f);
}

TEST_F(TweenLifetime, TweenStartedFromACompletionCallbackRunsFromTheNextFrame) {
  GameObject& card = scene.CreateObject("Card");
  std::vector<long> secondUpdates;
  long thirdComplete = 0;
  bool tweeningInCallback = false;
  tweens.MoveLocal(card.GetTransform(), {1, 0, 0},
                   {.duration = 0.2f, .onComplete = [&] {
                      tweens.MoveLocal(card.GetTransform(), {2, 0, 0},
                                       {.duration = 0.2f, .ease = Ease::Linear,
                                        .onUpdate = [&] { secondUpdates.push_back(Frame()); },
                                        .onComplete = [&] {
                                          tweens.Float(&card, 0, 1, nullptr,
                                                       {.duration = 0.1f, .onComplete = [&] { thirdComplete = Frame(); }});
                                        }});
                      // Sampled inside the callback, before the new tween has had a frame, to show
                      // that the card already counts as tweening there.
                      tweeningInCallback = tweens.IsTweening(card);
                    }});
  Frames(2);
  EXPECT_NEAR(card.GetTransform().LocalPosition().x, 1.0f, 1e-6f);
  EXPECT_TRUE(tweeningInCallback);
  EXPECT_TRUE(tweens.IsTweening(card));
  Frames(1);
  EXPECT_NEAR(card.GetTransform().LocalPosition().x, 1.5f, 1e-5f);  // read its start when frame 3 began it
  Frames(5);
  // The first move ends in frame 2, so the second runs in frames 3 and 4. The third, started when
  // that one completes, needs one frame and ends in frame 5.
  EXPECT_EQ(secondUpdates, (std::vector<long>{3, 4}));
  EXPECT_EQ(thirdComplete, 5);
  EXPECT_FALSE(tweens.IsTweening(card));
}

TEST_F(TweenLifetime, KillAllFromACallbackSparesTweensStartedAfterIt) {
  std::vector<Tween> many;
  for (int i = 0; i < 10; ++i) many.push_back(tweens.Float(nullptr, 0, 1, nullptr, {.duration = 1.0f}));
  int survivorUpdates = 0, killedCompletes = 0;
  tweens.Float(nullptr, 0, 1, nullptr, {.duration = 1.0f, .onComplete = [&] { ++killedCompletes; }});
  tweens.Float(nullptr, 0, 1, nullptr, {.duration = 0.2f, .onComplete = [&] {
                                          // Runs in frame 2. The tween started right after it
                                          // belongs to the same callback but must not be caught by
                                          // the kill.
                                          tweens.KillAll();
                                          tweens.Float(nullptr, 0, 1, nullptr,
                                                       {.duration = 0.3f, .onUpdate = [&] { ++survivorUpdates; }});
                                        }});
  Frames(10);
  for (const Tween& t : many) EXPECT_FALSE(t.IsActive());
  // This tween would have completed in frame 10, which is the last frame run, so a count of zero
  // shows that it was killed.
  EXPECT_EQ(killedCompletes, 0);
  // Its 0.3 s cover frames 3, 4 and 5.
  EXPECT_EQ(survivorUpdates, 3);
}

TEST_F(TweenLifetime, ThrowingCallbackIsLoggedAndTheTweenStillCompletes) {
  LogCapture log;
  int completes = 0;
  tweens.Float(nullptr, 0, 1, nullptr,
               {.duration = 0.2f, .onUpdate = [] { throw std::runtime_error("boom"); },
                .onComplete = [&] { ++completes; }});
  Frames(3);
  EXPECT_EQ(completes, 1);
  // One error for each of the two updates. The throw in frame 2 comes in the step that also ends
  // the tween, and the completion callback must still run.
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

// ---------------------------------------------------------------------------
// Targets that die, handles that outlive their tween
// ---------------------------------------------------------------------------

TEST_F(TweenLifetime, TweensOfADestroyedObjectDieQuietly) {
  GameObject& table = scene.CreateObject("Table");
  // The tweens target this child while the destroy is asked of its parent, so the check for a
  // dying target has to take in its ancestors.
  GameObject& card = scene.CreateObject("Card", &table.GetTransform());
  GameObject& keeper = scene.CreateObject("Keeper");
  int callbacks = 0;
  // Each tween gets a copy of this lambda, but all the copies add to the same counter.
  auto count = [&] { ++callbacks; };
  float value = 0.0f;
  Tween move = tweens.Move(card.GetTransform(), {5, 0, 0}, {.duration = 1.0f, .onComplete = count});
  Tween fade = tweens.Float(&card, 0, 1, [&](float v) { value = v; }, {.duration = 1.0f, .onComplete = count});
  // Still waiting out its delay when the table is destroyed after 0.2 s. A tween that has not
  // started must be dropped too, without its start callback.
  Tween later = tweens.Scale(card.GetTransform(), glm::vec3(2), {.duration = 0.1f, .delay = 0.5f, .onStart = count});
  int keeperCompletes = 0;
  tweens.MoveLocal(keeper.GetTransform(), {1, 0, 0}, {.duration = 0.4f, .onComplete = [&] { ++keeperCompletes; }});
  Frames(2);
  const float valueBefore = value;
  scene.Destroy(table);  // the card goes with its parent at the end of this frame
  Frames(1);
  EXPECT_EQ(value, valueBefore);  // a destroy requested this frame already stops the writes
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(later.IsActive());
  Frames(10);
  EXPECT_EQ(callbacks, 0);
  // The tween on the unrelated object is not disturbed and finishes its 0.4 s.
  EXPECT_EQ(keeperCompletes, 1);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
  move.Kill(true);  // a stale handle does nothing
  EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenLifetime, TargetDestroyedByItsOwnCallbackStopsItsTweens) {
  GameObject& card = scene.CreateObject("Card");
  int updates = 0, completes = 0;
  tweens.Move(card.GetTransform(), {1, 0, 0}, {.duration = 1.0f, .onUpdate = [&] {
                                                  // The destroy is requested from within the target's
                                                  // own update in frame 2. Both tweens on the card
                                                  // would end in frame 10, so running 12 frames shows
                                                  // that neither lives on.
                                                  if (++updates == 2) scene.Destroy(card);
                                                },
                                                .onComplete = [&] { ++completes; }});
  tweens.Float(&card, 0, 1, nullptr, {.duration = 1.0f, .onComplete = [&] { ++completes; }});
  Frames(12);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenLifetime, StaleHandleDoesNotReachTheTweenThatReusedItsSlot) {
  Tween first = tweens.Float(nullptr, 0, 1, nullptr, {.duration = 0.1f, .id = 3});
  Frames(2);
  EXPECT_FALSE(first.IsActive());
  // A handle whose tween has ended reads an id of 0, not the 3 it was started with.
  EXPECT_EQ(first.Id(), 0);
  Tween second = tweens.Float(nullptr, 0, 1, nullptr, {.duration = 1.0f, .id = 4});
  // The old handle must have no effect on the newer tween, which keeps playing under its own id.
  first.Kill();
  first.Pause();
  EXPECT_TRUE(second.IsPlaying());
  EXPECT_EQ(second.Id(), 4);
  // A handle that never had a tween behaves like a stale one: it is inactive and killing it does
  // nothing.
  EXPECT_FALSE(Tween{}.IsActive());
  Tween{}.Kill(true);
}

// ---------------------------------------------------------------------------
// Capacity
// ---------------------------------------------------------------------------

TEST_F(TweenLifetime, GrowsPastItsRoomWithOneWarningAndLosesNothing) {
  // The starting room. The load below goes past both limits with 760 tweens and 60 sequences.
  EXPECT_EQ(tweens.TweenCapacity(), 500u);
  EXPECT_EQ(tweens.SequenceCapacity(), 50u);
  LogCapture log;
  std::vector<GameObject*> cards;
  // The pointers are kept while further objects are created, so this relies on the scene not
  // moving its objects.
  for (int i = 0; i < 20; ++i) cards.push_back(&scene.CreateObject("Card"));
  int completes = 0;
  for (int i = 0; i < 700; ++i) {
    // Each card gets 35 tweens on the same property, lasting 0.1, 0.2 or 0.3 s by turns. They do
    // not replace one another, and all 700 must complete.
    tweens.MoveLocal(cards[i % 20]->GetTransform(), {1, 0, 0},
                     {.duration = 0.1f * static_cast<float>(1 + i % 3), .onComplete = [&] { ++completes; }});
  }
  for (int i = 0; i < 60; ++i) {
    tweens.CreateSequence({.onComplete = [&] { ++completes; }})
        .AppendInterval(0.2f)
        .Append(tweens.Float(nullptr, 0, 1, nullptr, {.duration = 0.1f, .onComplete = [&] { ++completes; }}));
  }
  // A sequence counts as one and the tween inside it as another, which gives 820.
  EXPECT_EQ(tweens.ActiveCount(), 700u + 60u + 60u);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);  // one for the tweens, one for the sequences
  // The longest tweens and the sequences, 0.2 s of interval plus a 0.1 s tween, take 0.3 s, so
  // four frames leave one to spare.
  Frames(4);
  EXPECT_EQ(completes, 700 + 60 + 60);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
  // The grown room stays: the same load again writes no further warning.
  for (int i = 0; i < 700; ++i) tweens.Float(nullptr, 0, 1, nullptr, {.duration = 0.1f});
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

}  // namespace
