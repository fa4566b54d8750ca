#include "game/solver/detail/PackedMoves.h"

#include <algorithm>
#include <bit>

namespace klondike::solver_detail {

namespace {

// Search order: uncover hidden cards first (the deepest piles before the
// others), then build on the foundations and bring talon cards into play;
// emptying a pile, splitting a run and taking cards back from a foundation last.
constexpr std::uint8_t kUncoverBase = 100;
constexpr std::uint8_t kToFoundationUncovering = 120;
constexpr std::uint8_t kTalonToFoundation = 90;
constexpr std::uint8_t kPileToFoundation = 85;
constexpr std::uint8_t kTalonToPile = 80;
constexpr std::uint8_t kEmptyingPile = 40;
constexpr std::uint8_t kSplittingRun = 20;
constexpr std::uint8_t kFromFoundation = 10;
// A restart's shake-up: enough to swap neighbouring kinds of move now and then.
constexpr int kJitter = 30;

// The same rank and colour, the other suit.
constexpr std::uint8_t TwinOf(std::uint8_t card) {
  return static_cast<std::uint8_t>((card + 2 * kRanks) % SolverCard::COUNT);
}

// Which cards could be picked up, now or once the cards on them have come down
// from their foundation: face up on a pile (with what lies on them), at a
// reachable drawing position, or on a foundation.
class Reach {
 public:
  Reach(const PackedTable& table, std::uint32_t reachablePositions) {
    for (const PackedPile& pile : table.piles) {
      for (int i = pile.down; i < pile.size; ++i) Mark(pile.cards[static_cast<std::size_t>(i)]);
    }
    while (reachablePositions != 0) {
      Mark(table.talon[static_cast<std::size_t>(std::countr_zero(reachablePositions) - 1)]);
      reachablePositions &= reachablePositions - 1;
    }
    for (int suit = 0; suit < kSuits; ++suit) {
      const int count = table.foundation[static_cast<std::size_t>(suit)];
      for (int rank = 0; rank < count; ++rank) Mark(static_cast<std::uint8_t>(suit * kRanks + rank));
    }
  }

  bool CanPickUp(std::uint8_t card) const { return (cards_ >> card & 1u) != 0; }
  // Either card that could lie on this one can be picked up now.
  bool CanCover(std::uint8_t card) const {
    if (RankOf(card) == 1) return false;
    const auto below = static_cast<std::uint8_t>(((SuitOf(card) + 1) % kSuits) * kRanks + RankOf(card) - 2);
    return CanPickUp(below) || CanPickUp(TwinOf(below));
  }
  // A king that would leave cards behind could fill an empty pile.
  bool KingCanMoveToEmptyPile(const PackedTable& table) const {
    for (int suit = 0; suit < kSuits; ++suit) {
      const auto king = static_cast<std::uint8_t>(suit * kRanks + kRanks - 1);
      if (!CanPickUp(king)) continue;
      bool atBottom = false;
      for (const PackedPile& pile : table.piles) atBottom = atBottom || (pile.size > 0 && pile.cards[0] == king);
      if (!atBottom) return true;
    }
    return false;
  }

 private:
  void Mark(std::uint8_t card) { cards_ |= std::uint64_t{1} << card; }
  std::uint64_t cards_ = 0;
};

// The piles whose top card is each card, -1 for none.
class TopIndex {
 public:
  explicit TopIndex(const PackedTable& table) {
    pileOf_.fill(-1);
    for (int i = 0; i < kPiles; ++i) {
      if (table.piles[static_cast<std::size_t>(i)].size > 0)
        pileOf_[table.piles[static_cast<std::size_t>(i)].Top()] = static_cast<std::int8_t>(i);
    }
  }
  // Calls f(pile) for each pile whose top could take the card (not a king).
  template <class F>
  void ForEachHostPile(std::uint8_t card, F f) const {
    const int rank = RankOf(card);
    const int suit = SuitOf(card);
    const int a = pileOf_[static_cast<std::size_t>(((suit + 1) % kSuits) * kRanks + rank)];
    const int b = pileOf_[static_cast<std::size_t>(((suit + 3) % kSuits) * kRanks + rank)];
    if (a >= 0) f(a);
    if (b >= 0) f(b);
  }

 private:
  std::array<std::int8_t, SolverCard::COUNT> pileOf_{};
};

// The move is one the table's focus asks for.
bool Serves(const PackedTable& table, PackedMoveKind kind, int from, int to) {
  switch (kind) {
    case PackedMoveKind::PILE_TO_FOUNDATION:
      return from == table.focusPile;
    case PackedMoveKind::FOUNDATION_TO_PILE:
    case PackedMoveKind::PILE_TO_PILE:
    case PackedMoveKind::TALON_TO_PILE:
      return to == table.focusPile;
    case PackedMoveKind::TALON_TO_FOUNDATION:
      return false;
  }
  return false;
}

int FirstEmptyPile(const PackedTable& table) {
  for (int i = 0; i < kPiles; ++i) {
    if (table.piles[static_cast<std::size_t>(i)].size == 0) return i;
  }
  return -1;
}

}  // namespace

std::uint32_t PackedMoves::ReachablePositions(const PackedTable& table) const {
  const int size = table.talonSize;
  if (size == 0) return 0;
  const std::uint32_t all = ((1u << size) - 1u) << 1;
  if (drawCount_ == 1) return all;
  std::uint32_t reachable = 1u << size;
  // Drawing on from here, then, after a replenish, from the start.
  for (int position = table.talonPosition; position < size; position += drawCount_) reachable |= 1u << position;
  for (int position = drawCount_; position < size; position += drawCount_) reachable |= 1u << position;
  return reachable & all;
}

// Some moves only matter for what they make possible later, and nothing is
// lost by making them just before that: a run moved off a face-up card matters
// only if that card then goes home or takes the twin of the run's first card;
// a pile emptied, only if a king then fills it; a card taken back from a
// foundation, only if a card then goes onto it (or the card under it comes back
// too); and, drawing one, where every talon card stays within reach, a talon
// card laid on a pile only if a card then goes onto it. Such a move is searched
// only while the card it waits for lies face up, in the talon or on a
// foundation. Apart from the card taken back, whose foundation must often give
// up further cards first, each can wait until just before the move it was made
// for, so that move must come next (the table's focus).
void PackedMoves::Generate(const PackedTable& table, std::vector<PackedMove>& moves, MoveJitter* jitter) const {
  const std::size_t first = moves.size();
  const int emptyPile = FirstEmptyPile(table);
  const std::uint32_t reachable = ReachablePositions(table);
  const Reach reach(table, reachable);
  auto add = [&moves, &table](PackedMoveKind kind, int from, int to, int count, int priority,
                              int focusPile = kNoFocus) {
    if (table.focusPile != kNoFocus && !Serves(table, kind, from, to)) return;
    moves.push_back({kind, static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to),
                     static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(priority),
                     static_cast<std::uint8_t>(focusPile)});
  };
  const TopIndex tops(table);
  auto fitsSomePile = [&tops](std::uint8_t card) {
    bool fits = false;
    tops.ForEachHostPile(card, [&fits](int) { fits = true; });
    return fits;
  };
  const bool emptyingPays = reach.KingCanMoveToEmptyPile(table);

  for (int from = 0; from < kPiles; ++from) {
    const PackedPile& pile = table.piles[static_cast<std::size_t>(from)];
    if (pile.size == 0) continue;
    const bool lastFaceUp = pile.size - 1 == pile.down;
    if (table.FitsOnFoundation(pile.Top())) {
      add(PackedMoveKind::PILE_TO_FOUNDATION, from, 0, 1,
          lastFaceUp && pile.down > 0 ? kToFoundationUncovering + pile.down : kPileToFoundation);
    }
    for (int start = pile.down; start < pile.size; ++start) {
      const std::uint8_t card = pile.cards[static_cast<std::size_t>(start)];
      const int count = pile.size - start;
      int priority = kUncoverBase + pile.down;
      int focus = kNoFocus;
      if (start > pile.down) {
        const std::uint8_t under = pile.cards[static_cast<std::size_t>(start - 1)];
        if (!table.FitsOnFoundation(under) && !reach.CanPickUp(TwinOf(card))) continue;
        priority = kSplittingRun;
        focus = from;
      } else if (start == 0) {
        if (!emptyingPays) continue;
        priority = kEmptyingPile;
        focus = from;
      }
      if (RankOf(card) == kRanks) {
        // A king already at the bottom gains nothing from another empty pile.
        if (start > 0 && emptyPile >= 0) add(PackedMoveKind::PILE_TO_PILE, from, emptyPile, count, priority, focus);
        continue;
      }
      tops.ForEachHostPile(card, [&](int to) { add(PackedMoveKind::PILE_TO_PILE, from, to, count, priority, focus); });
    }
  }

  for (std::uint32_t positions = reachable; positions != 0; positions &= positions - 1) {
    const int position = std::countr_zero(positions);
    const std::uint8_t card = table.talon[static_cast<std::size_t>(position - 1)];
    if (table.FitsOnFoundation(card)) add(PackedMoveKind::TALON_TO_FOUNDATION, position, 0, 1, kTalonToFoundation);
    const bool drawingOne = drawCount_ == 1;
    if (drawingOne && !reach.CanCover(card)) continue;
    if (RankOf(card) == kRanks) {
      if (emptyPile >= 0) {
        add(PackedMoveKind::TALON_TO_PILE, position, emptyPile, 1, kTalonToPile, drawingOne ? emptyPile : kNoFocus);
      }
      continue;
    }
    tops.ForEachHostPile(card, [&](int to) {
      add(PackedMoveKind::TALON_TO_PILE, position, to, 1, kTalonToPile, drawingOne ? to : kNoFocus);
    });
  }

  for (int suit = 0; suit < kSuits; ++suit) {
    const int count = table.foundation[static_cast<std::size_t>(suit)];
    if (count == 0) continue;
    const auto card = static_cast<std::uint8_t>(suit * kRanks + count - 1);
    // A card that may go home at once would only come straight back.
    if (table.IsSafeToSendHome(card)) continue;
    if (!reach.CanCover(card) && !(count >= 2 && fitsSomePile(static_cast<std::uint8_t>(card - 1)))) continue;
    if (RankOf(card) == kRanks) {
      if (emptyPile >= 0) add(PackedMoveKind::FOUNDATION_TO_PILE, suit, emptyPile, 1, kFromFoundation);
      continue;
    }
    tops.ForEachHostPile(card, [&](int to) { add(PackedMoveKind::FOUNDATION_TO_PILE, suit, to, 1, kFromFoundation); });
  }

  if (jitter) {
    for (std::size_t i = first; i < moves.size(); ++i) {
      moves[i].priority = static_cast<std::uint8_t>(moves[i].priority + jitter->Next(kJitter));
    }
  }
  std::stable_sort(moves.begin() + static_cast<std::ptrdiff_t>(first), moves.end(),
                   [](const PackedMove& x, const PackedMove& y) { return x.priority > y.priority; });
}

void PackedMoves::Apply(PackedTable& table, const PackedMove& move) {
  table.focusPile = move.focusPile;
  switch (move.kind) {
    case PackedMoveKind::PILE_TO_FOUNDATION:
      table.PileToFoundation(move.from);
      break;
    case PackedMoveKind::PILE_TO_PILE:
      table.PileToPile(move.from, move.count, move.to);
      break;
    case PackedMoveKind::TALON_TO_FOUNDATION: {
      const std::uint8_t card = table.TakeFromTalon(move.from);
      assert(table.FitsOnFoundation(card) && "card does not fit its foundation");
      ++table.foundation[static_cast<std::size_t>(SuitOf(card))];
      break;
    }
    case PackedMoveKind::TALON_TO_PILE:
      table.PushOnPile(table.TakeFromTalon(move.from), move.to);
      break;
    case PackedMoveKind::FOUNDATION_TO_PILE:
      table.FoundationToPile(move.from, move.to);
      break;
  }
}

void PackedMoves::SendSafeCardsHome(PackedTable& table, std::vector<PackedMove>* played) const {
  // A card sent home ends any focus: the table has changed in its own way.
  const std::uint8_t focusPile = table.focusPile;
  bool any = false;
  auto play = [&](PackedMove move) {
    Apply(table, move);
    any = true;
    if (played) played->push_back(move);
  };
  bool changed = true;
  while (changed) {
    changed = false;
    for (int i = 0; i < kPiles; ++i) {
      const PackedPile& pile = table.piles[static_cast<std::size_t>(i)];
      if (pile.size > 0 && table.FitsOnFoundation(pile.Top()) && table.IsSafeToSendHome(pile.Top())) {
        play({PackedMoveKind::PILE_TO_FOUNDATION, static_cast<std::uint8_t>(i)});
        changed = true;
      }
    }
    // Drawing three, taking a card off the talon shifts which cards the later
    // draws reach, so only drawing one may send talon cards home unasked.
    if (drawCount_ != 1) continue;
    for (int position = 1; position <= table.talonSize; ++position) {
      const std::uint8_t card = table.talon[static_cast<std::size_t>(position - 1)];
      if (table.FitsOnFoundation(card) && table.IsSafeToSendHome(card)) {
        play({PackedMoveKind::TALON_TO_FOUNDATION, static_cast<std::uint8_t>(position)});
        changed = true;
        break;
      }
    }
  }
  if (!any) {
    table.focusPile = focusPile;
  }
}

bool PackedMoves::IsWonAlready(const PackedTable& table) const {
  for (const PackedPile& pile : table.piles) {
    if (pile.down > 0) return false;
  }
  return drawCount_ == 1 || table.talonSize <= 1;
}

std::vector<PackedMove> PackedMoves::FinishingMoves(PackedTable table) const {
  std::vector<PackedMove> moves;
  while (!table.IsComplete()) {
    PackedMove move;
    bool found = false;
    for (int i = 0; i < kPiles && !found; ++i) {
      const PackedPile& pile = table.piles[static_cast<std::size_t>(i)];
      if (pile.size > 0 && table.FitsOnFoundation(pile.Top())) {
        move = {PackedMoveKind::PILE_TO_FOUNDATION, static_cast<std::uint8_t>(i)};
        found = true;
      }
    }
    std::uint32_t reachable = ReachablePositions(table);
    while (!found && reachable != 0) {
      const int position = std::countr_zero(reachable);
      reachable &= reachable - 1;
      if (table.FitsOnFoundation(table.talon[static_cast<std::size_t>(position - 1)])) {
        move = {PackedMoveKind::TALON_TO_FOUNDATION, static_cast<std::uint8_t>(position)};
        found = true;
      }
    }
    assert(found && "a table won already always has a card to send home");
    if (!found) break;
    Apply(table, move);
    moves.push_back(move);
  }
  return moves;
}

}  // namespace klondike::solver_detail
