// Runs one solve on a worker thread with its own copy of the table, so that no
// frame ever waits for the search. Its owner (a component, a tool) calls Poll
// on the main thread, say once a frame: the completion runs there, once, after
// the worker has finished. Cancel stops the search soon and drops the
// completion; a new Start cancels the solve before it. Neither waits for the
// worker: finished workers are joined by Poll, and the destructor waits only
// for cancelled ones to notice (within a few hundred tables). Where no thread
// can be started (a browser build without them), Start solves at once within
// WITHOUT_THREADS_TIME and Poll answers as usual.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "persistence/DrawMode.h"
#include "game/solver/KlondikeSolver.h"
#include "game/solver/SolverTable.h"

namespace klondike {

class SolverTask {
 public:
  using CompletionAction = std::function<void(const SolveOutcome&)>;
  // Where no thread can be started, the solve runs inside Start, this long at most.
  static constexpr std::chrono::milliseconds WITHOUT_THREADS_TIME{50};

  SolverTask() = default;
  ~SolverTask();
  SolverTask(const SolverTask&) = delete;
  SolverTask& operator=(const SolverTask&) = delete;

  void Start(SolverTable table, DrawMode drawMode, SolverBudget budget, CompletionAction onComplete);
  // Main thread. Runs the completion if the solve has finished; true if it ran.
  bool Poll();
  void Cancel();
  // Started, and neither completed nor cancelled yet.
  bool IsRunning() const { return current_ != nullptr; }

 private:
  struct Run {
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    SolveOutcome outcome;
    std::thread worker;
  };

  static void Solve(Run& run, const SolverTable& table, DrawMode drawMode, const SolverBudget& budget);
  void JoinFinishedCancelledRuns();

  std::unique_ptr<Run> current_;
  CompletionAction onComplete_;
  std::vector<std::unique_ptr<Run>> cancelled_;
};

}  // namespace klondike
