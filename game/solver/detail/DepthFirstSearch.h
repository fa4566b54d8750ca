// The search itself: depth first from the given table, safe foundation moves
// played at every node, each table's canonical key kept in a VisitedSet so that
// no table is searched twice, tables RelaxedReach proves lost cut off. The
// stack of nodes is kept by hand, so the depth never depends on the thread's
// stack size. KlondikeSolver makes one per solve and runs it once per restart.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

#include "game/solver/detail/PackedMoves.h"
#include "game/solver/detail/VisitedSet.h"

namespace klondike::solver_detail {

struct SearchLimits {
  // Counted over every run of the solve.
  std::int64_t maxNodes = 0;
  std::chrono::steady_clock::time_point deadline;
  // Read now and then; the search stops soon after it turns true.
  const std::atomic<bool>* cancel = nullptr;
};

enum class SearchEnd { WON, EXHAUSTED, OUT_OF_NODES, OUT_OF_TIME, CANCELLED };

struct SearchResult {
  SearchEnd end = SearchEnd::EXHAUSTED;
  // WON: the moves chosen, from the root; the safe moves between them are not listed.
  std::vector<PackedMove> path;
  // Over every run so far.
  std::int64_t nodes = 0;
};

class DepthFirstSearch {
 public:
  explicit DepthFirstSearch(int drawCount) : moves_(drawCount) {}

  // A fresh search counting on from nodesBefore; jitter, when given, shakes up
  // the order of the moves.
  SearchResult Run(PackedTable root, const SearchLimits& limits, std::int64_t nodesBefore,
                   MoveJitter* jitter = nullptr);

 private:
  struct Frame {
    PackedTable table;
    std::uint32_t begin;
    std::uint32_t end;
    std::uint32_t next;
  };

  // Marks the table seen; false when it, or the same table without a focus, was seen before.
  bool IsNew(const PackedTable& child);
  // The move taken out of each frame on the stack.
  std::vector<PackedMove> PathTo() const;
  bool ShouldStop(const SearchLimits& limits, std::int64_t nodes, SearchEnd& why) const;

  PackedMoves moves_;
  VisitedSet visited_;
  std::vector<Frame> frames_;
  std::vector<PackedMove> arena_;
};

}  // namespace klondike::solver_detail
