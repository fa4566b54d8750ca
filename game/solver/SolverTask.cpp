#include "game/solver/SolverTask.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace klondike {

namespace {

void Join(std::thread& worker) {
  if (worker.joinable()) worker.join();
}

}  // namespace

SolverTask::~SolverTask() {
  Cancel();
  for (auto& run : cancelled_) Join(run->worker);
}

void SolverTask::Solve(Run& run, const SolverTable& table, DrawMode drawMode, const SolverBudget& budget) {
  try {
    run.outcome = KlondikeSolver::Solve(table, drawMode, budget, &run.cancel);
  } catch (const std::exception& error) {
    // Out of memory, most likely: no answer is an honest answer.
    engine::Log::Warning("The solver stopped: ", error.what());
    run.outcome = SolveOutcome{};
  }
  run.done.store(true, std::memory_order_release);
}

void SolverTask::Start(SolverTable table, DrawMode drawMode, SolverBudget budget, CompletionAction onComplete) {
  Cancel();
  JoinFinishedCancelledRuns();
  auto run = std::make_unique<Run>();
  Run* state = run.get();
  onComplete_ = std::move(onComplete);
  try {
    run->worker = std::thread([state, table, drawMode, budget] { Solve(*state, table, drawMode, budget); });
  } catch (const std::system_error&) {
    // A build without threads (a browser's): a short solve here, answered at the next Poll.
    budget.maxTime = std::min(budget.maxTime, WITHOUT_THREADS_TIME);
    Solve(*state, table, drawMode, budget);
  }
  current_ = std::move(run);
}

bool SolverTask::Poll() {
  JoinFinishedCancelledRuns();
  if (!current_ || !current_->done.load(std::memory_order_acquire)) return false;
  Join(current_->worker);
  const SolveOutcome outcome = std::move(current_->outcome);
  current_.reset();
  // Moved out first: the completion may start the next solve.
  CompletionAction onComplete = std::move(onComplete_);
  onComplete_ = nullptr;
  if (onComplete) onComplete(outcome);
  return true;
}

void SolverTask::Cancel() {
  if (!current_) return;
  current_->cancel.store(true, std::memory_order_relaxed);
  cancelled_.push_back(std::move(current_));
  onComplete_ = nullptr;
}

void SolverTask::JoinFinishedCancelledRuns() {
  std::erase_if(cancelled_, [](const std::unique_ptr<Run>& run) {
    if (!run->done.load(std::memory_order_acquire)) return false;
    Join(run->worker);
    return true;
  });
}

}  // namespace klondike
