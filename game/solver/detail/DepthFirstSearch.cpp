#include "game/solver/detail/DepthFirstSearch.h"

#include "game/solver/detail/RelaxedReach.h"

namespace klondike::solver_detail {

namespace {

constexpr std::int64_t kCancelCheckNodes = 256;
constexpr std::int64_t kClockCheckNodes = 1024;

}  // namespace

SearchResult DepthFirstSearch::Run(PackedTable root, const SearchLimits& limits, std::int64_t nodesBefore,
                                   MoveJitter* jitter) {
  SearchResult result;
  result.nodes = nodesBefore;
  visited_.Clear();
  frames_.clear();
  arena_.clear();
  moves_.SendSafeCardsHome(root);
  if (moves_.IsWonAlready(root)) {
    result.end = SearchEnd::WON;
    return result;
  }
  visited_.Insert(root.Key(moves_.DrawCount()));
  ++result.nodes;
  if (!RelaxedReach::CanSendEveryCardHome(root)) return result;
  moves_.Generate(root, arena_, jitter);
  frames_.push_back({root, 0, static_cast<std::uint32_t>(arena_.size()), 0});

  while (!frames_.empty()) {
    Frame& frame = frames_.back();
    if (frame.next == frame.end) {
      arena_.resize(frame.begin);
      frames_.pop_back();
      continue;
    }
    const PackedMove move = arena_[frame.next++];
    PackedTable child = frame.table;
    PackedMoves::Apply(child, move);
    moves_.SendSafeCardsHome(child);
    if (moves_.IsWonAlready(child)) {
      result.end = SearchEnd::WON;
      result.path = PathTo();
      return result;
    }
    if (!IsNew(child)) continue;
    ++result.nodes;
    if (ShouldStop(limits, result.nodes, result.end)) return result;
    // The proof is tried after moves that lay cards on others, which are the
    // ones that close ways home; a table it would catch after a move home is
    // caught at the next such move. A focused table's few moves cost less than it.
    const bool laysCards =
        move.kind != PackedMoveKind::PILE_TO_FOUNDATION && move.kind != PackedMoveKind::TALON_TO_FOUNDATION;
    if (laysCards && child.focusPile == kNoFocus && !RelaxedReach::CanSendEveryCardHome(child)) continue;
    const auto begin = static_cast<std::uint32_t>(arena_.size());
    moves_.Generate(child, arena_, jitter);
    frames_.push_back({child, begin, static_cast<std::uint32_t>(arena_.size()), begin});
  }
  result.end = SearchEnd::EXHAUSTED;
  return result;
}

// A table seen before may also stand in for one that can do no more than it
// could: the same table without a focus, or, drawing three, at an earlier
// drawing position from which the draws come to this one.
bool DepthFirstSearch::IsNew(const PackedTable& child) {
  const int drawCount = moves_.DrawCount();
  const PackedKey freeKey = child.KeyWithoutFocus(drawCount);
  if (child.focusPile != kNoFocus && visited_.Contains(freeKey)) return false;
  if (drawCount > 1 && child.talonPosition % drawCount != 0 && child.talonPosition < child.talonSize) {
    for (int position = child.talonPosition - drawCount; position > 0; position -= drawCount) {
      if (visited_.Contains(child.KeyAtPosition(freeKey, drawCount, position))) return false;
    }
  }
  return visited_.Insert(child.WithFocus(freeKey));
}

std::vector<PackedMove> DepthFirstSearch::PathTo() const {
  std::vector<PackedMove> path;
  path.reserve(frames_.size());
  for (const Frame& frame : frames_) path.push_back(arena_[frame.next - 1]);
  return path;
}

bool DepthFirstSearch::ShouldStop(const SearchLimits& limits, std::int64_t nodes, SearchEnd& why) const {
  if (nodes >= limits.maxNodes) {
    why = SearchEnd::OUT_OF_NODES;
    return true;
  }
  if (limits.cancel && nodes % kCancelCheckNodes == 0 && limits.cancel->load(std::memory_order_relaxed)) {
    why = SearchEnd::CANCELLED;
    return true;
  }
  if (nodes % kClockCheckNodes == 0 && std::chrono::steady_clock::now() >= limits.deadline) {
    why = SearchEnd::OUT_OF_TIME;
    return true;
  }
  return false;
}

}  // namespace klondike::solver_detail
