#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "game/solver/SeedDeal.h"
#include "game/solver/SolverTask.h"
#include "tests/game/SolverTables.h"

namespace klondike {
namespace {

constexpr SolverBudget kPlenty{.maxNodes = 50'000'000, .maxTime = std::chrono::minutes(5)};

// Polls the way a frame loop does, until the task is idle.
int PollUntilIdle(SolverTask& task) {
  int polls = 0;
  while (task.IsRunning()) {
    task.Poll();
    ++polls;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return polls;
}

SolverTable HardLostDeal() {
  engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
  return SeedDeal().Deal(26);
}

TEST(SolverTaskTest, CompletesOnceOnThePollingThread) {
  SolverTask task;
  int completions = 0;
  std::thread::id completedOn;
  SolveOutcome outcome;
  task.Start(testing_solver::MakeTable({.waste = "KH"}), DrawMode::ONE, kPlenty, [&](const SolveOutcome& result) {
    ++completions;
    completedOn = std::this_thread::get_id();
    outcome = result;
  });
  EXPECT_TRUE(task.IsRunning());
  PollUntilIdle(task);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(completedOn, std::this_thread::get_id());
  EXPECT_EQ(outcome.verdict, SolveVerdict::WINNABLE);
  EXPECT_FALSE(task.Poll());
  EXPECT_EQ(completions, 1);
}

TEST(SolverTaskTest, CancellingMidSearchDropsTheCompletion) {
  SolverTask task;
  bool completed = false;
  task.Start(HardLostDeal(), DrawMode::THREE, kPlenty, [&](const SolveOutcome&) { completed = true; });
  task.Poll();
  task.Cancel();
  EXPECT_FALSE(task.IsRunning());
  // The worker notices soon; a later poll joins it, and no completion runs.
  for (int i = 0; i < 50; ++i) {
    task.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_FALSE(completed);
}

TEST(SolverTaskTest, AStartReplacesTheSolveBefore) {
  SolverTask task;
  int first = 0;
  int second = 0;
  task.Start(HardLostDeal(), DrawMode::THREE, kPlenty, [&](const SolveOutcome&) { ++first; });
  task.Start(testing_solver::MakeTable({.piles = {"KS"}}), DrawMode::THREE, kPlenty, [&](const SolveOutcome& outcome) {
    ++second;
    EXPECT_EQ(outcome.verdict, SolveVerdict::WINNABLE);
  });
  PollUntilIdle(task);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST(SolverTaskTest, ACompletionMayStartTheNextSolve) {
  SolverTask task;
  std::vector<SolveVerdict> verdicts;
  task.Start(testing_solver::MakeTable({.waste = "KH"}), DrawMode::ONE, kPlenty, [&](const SolveOutcome& outcome) {
    verdicts.push_back(outcome.verdict);
    task.Start(testing_solver::MakeTable({.piles = {"10H 9D * KD", "JH", "QH", "KH", "10D", "JD", "QD"}}),
               DrawMode::ONE, kPlenty, [&](const SolveOutcome& next) { verdicts.push_back(next.verdict); });
  });
  PollUntilIdle(task);
  EXPECT_EQ(verdicts, (std::vector<SolveVerdict>{SolveVerdict::WINNABLE, SolveVerdict::LOST}));
}

TEST(SolverTaskTest, DestroyingARunningTaskStopsItsWorker) {
  bool completed = false;
  {
    SolverTask task;
    task.Start(HardLostDeal(), DrawMode::THREE, kPlenty, [&](const SolveOutcome&) { completed = true; });
  }
  EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace klondike
