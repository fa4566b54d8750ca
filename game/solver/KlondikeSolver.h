// Decides whether a table can still be won under the game's rules, knowing
// every card: draw one or three with unlimited replenishes, runs of face-up
// cards onto piles, kings alone on empty piles, single cards to and back from
// the foundations, any ace on any empty foundation. Depth-first search over
// canonical table keys with safe foundation moves and move ordering, within a
// node and a time budget; UNKNOWN is the honest answer when the budget runs out.
// Solve is a pure function of its arguments: any thread may call it with its
// own table (SolverTask runs it on a worker for the game). To find the last
// table of a match from which a win was still possible, solve the tables of
// the undo history newest first until one is WINNABLE.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

#include "persistence/DrawMode.h"
#include "game/solver/SolverMove.h"
#include "game/solver/SolverTable.h"

namespace klondike {

enum class SolveVerdict { WINNABLE, LOST, UNKNOWN };

// The defaults suit tools and background checks on a computer: a search of
// ten million tables takes about ten seconds there and, at 17 to 34 bytes a
// table (51 for a moment while the visited set doubles), up to half a
// gigabyte. A phone's checks pass smaller budgets.
struct SolverBudget {
  std::int64_t maxNodes = 10'000'000;
  std::chrono::milliseconds maxTime{30'000};
};

struct SolveOutcome {
  SolveVerdict verdict = SolveVerdict::UNKNOWN;
  // WINNABLE: every step from the table given to all 52 cards on the foundations.
  std::vector<SolverMove> line;
  std::int64_t nodes = 0;
  std::chrono::microseconds elapsed{0};
  // UNKNOWN because the caller cancelled, not because the budget ran out.
  bool cancelled = false;
};

class KlondikeSolver {
 public:
  // The table must be whole (SolverTable::Problem empty). The search stops
  // soon after *cancel turns true, when given.
  static SolveOutcome Solve(const SolverTable& table, DrawMode drawMode, const SolverBudget& budget,
                            const std::atomic<bool>* cancel = nullptr);
};

}  // namespace klondike
