// The tip's honest answer: solves the table on the solver's worker and, when
// it is lost, the tables of its undo history newest first, until one is
// proved winnable. Owned by the match handler, which polls it every frame and
// asks it when the player presses the tip; the answer comes back on the main
// thread, a few frames later at most the budget's time.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "game/solver/SolverTask.h"

namespace klondike {

struct HintAnswer {
  enum class Kind {
    NONE,  // no proof in time: the usual tip
    WIN,   // firstMove starts a winning line
    LOST,  // the table cannot be won any more
  };
  Kind kind = Kind::NONE;
  SolverMove firstMove;
  // LOST: presses of undo back to the newest table proved winnable; 0 when
  // none was found (lost from the deal on, or no proof in time).
  int undoPresses = 0;
};

class HonestHint {
 public:
  using Answer = std::function<void(const HintAnswer&)>;

  // The table shown: a short wait for the player, a budget a phone can pay.
  static constexpr SolverBudget TABLE_BUDGET{.maxNodes = 2'000'000, .maxTime = std::chrono::milliseconds(1500)};
  // Each earlier table, and all of them together.
  static constexpr SolverBudget HISTORY_BUDGET{.maxNodes = 1'000'000, .maxTime = std::chrono::milliseconds(750)};
  static constexpr std::chrono::milliseconds HISTORY_TIME{4000};

  // tables[0] is the table shown, tables[k] the table k presses of undo back
  // (UndoHistory::Tables). A new question drops the one before it.
  void Ask(std::vector<SolverTable> tables, DrawMode drawMode, Answer answer);
  // Main thread, every frame: the answer runs here.
  void Poll() { task_.Poll(); }
  // Drops the question; its answer never runs.
  void Cancel();
  bool IsAsking() const { return static_cast<bool>(answer_); }

 private:
  void OnTableSolved(const SolveOutcome& outcome);
  void OnHistorySolved(const SolveOutcome& outcome);
  void SolveHistoryTable();
  void Reply(const HintAnswer& reply);

  SolverTask task_;
  std::vector<SolverTable> tables_;
  DrawMode drawMode_ = DrawMode::ONE;
  Answer answer_;
  std::size_t next_ = 0;
  std::chrono::steady_clock::time_point historyEnd_{};
};

}  // namespace klondike
