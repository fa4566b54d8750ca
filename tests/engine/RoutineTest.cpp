#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

constexpr float kStep = 0.1f;

class Waiter : public Component {
 public:
  std::vector<long> frames;  // frame counts at which the routine reached a mark

  Routine WaitThenMark(float seconds) {
    co_await WaitForSeconds{seconds};
    frames.push_back(GetScene().GetTime().FrameCount());
  }
  Routine MarkEveryFrame(int count) {
    for (int i = 0; i < count; ++i) {
      frames.push_back(GetScene().GetTime().FrameCount());
      co_await NextFrame{};
    }
  }
  Routine StopsItself() {
    frames.push_back(1);
    co_await NextFrame{};
    StopRoutine(self);
    frames.push_back(2);  // the rest of this step still runs, the routine never resumes
    co_await NextFrame{};
    frames.push_back(3);
  }
  RoutineHandle self;
};

struct RoutineFixture : ::testing::Test {
  Scene scene;
  Waiter& waiter = scene.CreateObject("Waiter").AddComponent<Waiter>();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Tick(kStep);
  }
};

TEST_F(RoutineFixture, WaitEndsOnTheFrameItsGameTimeIsReached) {
  waiter.StartRoutine(waiter.WaitThenMark(0.3f));
  Frames(2);
  EXPECT_TRUE(waiter.frames.empty());
  Frames(1);
  EXPECT_EQ(waiter.frames, (std::vector<long>{3}));
}

TEST_F(RoutineFixture, TimeScaleZeroFreezesWaitsButNotNextFrame) {
  waiter.StartRoutine(waiter.WaitThenMark(0.2f));
  scene.GetTime().SetTimeScale(0.0f);
  Frames(10);
  EXPECT_TRUE(waiter.frames.empty());
  scene.GetTime().SetTimeScale(1.0f);
  Frames(2);
  EXPECT_EQ(waiter.frames, (std::vector<long>{12}));
}

TEST_F(RoutineFixture, FirstPartRunsAtOnceThenOncePerFrame) {
  waiter.StartRoutine(waiter.MarkEveryFrame(3));
  EXPECT_EQ(waiter.frames, (std::vector<long>{0}));
  Frames(3);
  EXPECT_EQ(waiter.frames, (std::vector<long>{0, 1, 2}));
}

TEST_F(RoutineFixture, RoutineStoppingItselfNeverResumes) {
  waiter.self = waiter.StartRoutine(waiter.StopsItself());
  Frames(3);
  EXPECT_EQ(waiter.frames, (std::vector<long>{1, 2}));
}

TEST_F(RoutineFixture, RoutineEndsQuietlyWhenItsObjectIsDeactivatedOrDestroyed) {
  waiter.StartRoutine(waiter.MarkEveryFrame(10));
  Frames(1);
  waiter.Owner().SetActive(false);
  Frames(2);
  EXPECT_EQ(waiter.frames.size(), 2u);

  waiter.Owner().SetActive(true);
  waiter.StartRoutine(waiter.MarkEveryFrame(10));
  scene.Destroy(waiter.Owner());
  Frames(3);  // the coroutine frame is gone with its owner; nothing resumes
  EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(RoutineFixture, DelayedCallRunsInGameTimeAndCanBeCancelled) {
  int calls = 0;
  waiter.Invoke("Deal", 0.2f, [&] { ++calls; });
  waiter.Invoke("Reveal", 0.2f, [&] { calls += 100; });
  EXPECT_TRUE(waiter.IsInvoking("Deal"));
  waiter.CancelInvoke("Reveal");
  Frames(1);
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(waiter.IsInvoking("Deal"));
}

TEST_F(RoutineFixture, DelayedCallScheduledFromADelayedCallRunsLater) {
  std::vector<long> at;
  waiter.Invoke("First", 0.1f, [&] {
    at.push_back(scene.GetTime().FrameCount());
    waiter.Invoke("Second", 0.0f, [&] { at.push_back(scene.GetTime().FrameCount()); });
  });
  Frames(3);
  EXPECT_EQ(at, (std::vector<long>{1, 2}));
}

TEST_F(RoutineFixture, DelayedCallDiesWithItsComponent) {
  int calls = 0;
  waiter.Invoke("Deal", 0.1f, [&] { ++calls; });
  scene.Destroy(waiter);
  Frames(3);
  EXPECT_EQ(calls, 0);
}

}  // namespace
