#include "game/solver/HonestHint.h"

#include <cassert>
#include <utility>

namespace klondike {

void HonestHint::Ask(std::vector<SolverTable> tables, DrawMode drawMode, Answer answer) {
  assert(!tables.empty() && "the hint needs the table shown");
  Cancel();
  tables_ = std::move(tables);
  drawMode_ = drawMode;
  answer_ = std::move(answer);
  task_.Start(tables_.front(), drawMode_, TABLE_BUDGET, [this](const SolveOutcome& outcome) { OnTableSolved(outcome); });
}

void HonestHint::Cancel() {
  task_.Cancel();
  answer_ = nullptr;
  tables_.clear();
}

void HonestHint::OnTableSolved(const SolveOutcome& outcome) {
  switch (outcome.verdict) {
    case SolveVerdict::WINNABLE:
      Reply({.kind = HintAnswer::Kind::WIN, .firstMove = outcome.line.front()});
      return;
    case SolveVerdict::UNKNOWN:
      Reply({});
      return;
    case SolveVerdict::LOST:
      next_ = 1;
      historyEnd_ = std::chrono::steady_clock::now() + HISTORY_TIME;
      SolveHistoryTable();
      return;
  }
}

void HonestHint::SolveHistoryTable() {
  if (next_ >= tables_.size() || std::chrono::steady_clock::now() >= historyEnd_) {
    Reply({.kind = HintAnswer::Kind::LOST});
    return;
  }
  task_.Start(tables_[next_], drawMode_, HISTORY_BUDGET, [this](const SolveOutcome& outcome) { OnHistorySolved(outcome); });
}

void HonestHint::OnHistorySolved(const SolveOutcome& outcome) {
  if (outcome.verdict == SolveVerdict::WINNABLE) {
    Reply({.kind = HintAnswer::Kind::LOST, .undoPresses = static_cast<int>(next_)});
    return;
  }
  // A table not proved either way is passed over: the offer must lead to a win.
  ++next_;
  SolveHistoryTable();
}

void HonestHint::Reply(const HintAnswer& reply) {
  Answer answer = std::move(answer_);
  answer_ = nullptr;
  tables_.clear();
  if (answer) answer(reply);
}

}  // namespace klondike
