#include "game/solver/KlondikeSolver.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "game/solver/detail/DepthFirstSearch.h"
#include "game/solver/detail/LineWriter.h"
#include "game/solver/detail/PackedTable.h"

namespace klondike {

namespace {

using namespace solver_detail;

// Backtracking in this game has a heavy tail: one early choice can lead into a
// huge lost subtree while another order of the same moves wins in a few hundred
// tables. So the solve first makes short searches, each in another shaken-up
// order, with caps growing in the Luby sequence (1 1 2 1 1 2 4 ...) times
// kRestartUnit, on up to a kRestartShare of the node budget (kRestartCap at
// most, as a lost table pays for them in full); then one search without a cap,
// the only one that can prove a loss besides a short one that runs out of
// tables to search.
constexpr std::int64_t kRestartUnit = 512;
constexpr std::int64_t kRestartShare = 4;
constexpr std::int64_t kRestartCap = 1 << 22;

std::int64_t Luby(std::int64_t i) {
  // i >= 1: 1 1 2 1 1 2 4 1 1 2 1 1 2 4 8 ...
  for (;;) {
    std::int64_t k = 1;
    while ((std::int64_t{1} << k) - 1 < i) ++k;
    if ((std::int64_t{1} << k) - 1 == i) return std::int64_t{1} << (k - 1);
    i -= (std::int64_t{1} << (k - 1)) - 1;
  }
}

bool Settled(SearchEnd end) { return end != SearchEnd::OUT_OF_NODES; }

}  // namespace

SolveOutcome KlondikeSolver::Solve(const SolverTable& table, DrawMode drawMode, const SolverBudget& budget,
                                   const std::atomic<bool>* cancel) {
  const auto start = std::chrono::steady_clock::now();
  SolveOutcome outcome;
  const bool whole = table.Problem().empty();
  assert(whole && "the solver needs a whole table");
  if (!whole) return outcome;

  const int drawCount = static_cast<int>(drawMode);
  const PackedTable root = PackedTable::Pack(table);
  const PackedKey rootKey = root.Key(drawCount);
  DepthFirstSearch search(drawCount);
  SearchLimits limits{budget.maxNodes, start + budget.maxTime, cancel};
  SearchResult result;

  const std::int64_t restartNodes = std::min(budget.maxNodes / kRestartShare, kRestartCap);
  bool settled = false;
  for (std::int64_t attempt = 1; !settled && result.nodes + kRestartUnit <= restartNodes; ++attempt) {
    SearchLimits capped = limits;
    capped.maxNodes = std::min(restartNodes, result.nodes + kRestartUnit * Luby(attempt));
    // The first search keeps the plain order.
    MoveJitter jitter(rootKey.a ^ static_cast<std::uint64_t>(attempt));
    result = search.Run(root, capped, result.nodes, attempt == 1 ? nullptr : &jitter);
    settled = Settled(result.end);
  }
  if (!settled) result = search.Run(root, limits, result.nodes);

  outcome.nodes = result.nodes;
  switch (result.end) {
    case SearchEnd::WON:
      outcome.verdict = SolveVerdict::WINNABLE;
      outcome.line = LineWriter(table, drawCount).Write(result.path);
      break;
    case SearchEnd::EXHAUSTED:
      outcome.verdict = SolveVerdict::LOST;
      break;
    case SearchEnd::CANCELLED:
      outcome.cancelled = true;
      break;
    case SearchEnd::OUT_OF_NODES:
    case SearchEnd::OUT_OF_TIME:
      break;
  }
  outcome.elapsed = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  return outcome;
}

}  // namespace klondike
