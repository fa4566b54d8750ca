#include "game/solver/detail/LineWriter.h"

#include <algorithm>
#include <cassert>

namespace klondike::solver_detail {

namespace {

SolverSpot Pile(int index) { return {SolverSpotKind::PILE, index}; }
constexpr SolverSpot kWaste{SolverSpotKind::WASTE, 0};
constexpr SolverSpot kStock{SolverSpotKind::STOCK, 0};

}  // namespace

LineWriter::LineWriter(const SolverTable& root, int drawCount) : moves_(drawCount), table_(PackedTable::Pack(root)) {
  slotOfSuit_.fill(-1);
  for (std::size_t slot = 0; slot < root.foundations.size(); ++slot) {
    const SolverFoundation& foundation = root.foundations[slot];
    if (foundation.count > 0)
      slotOfSuit_[static_cast<std::size_t>(static_cast<int>(foundation.suit) - 1)] = static_cast<int>(slot);
  }
}

std::vector<SolverMove> LineWriter::Write(const std::vector<PackedMove>& path) {
  PlaySafeMoves();
  for (const PackedMove& move : path) {
    Play(move);
    PlaySafeMoves();
  }
  for (const PackedMove& move : moves_.FinishingMoves(table_)) Play(move);
  assert(table_.IsComplete() && "the line must end with every card home");
  return std::move(line_);
}

void LineWriter::PlaySafeMoves() {
  PackedTable copy = table_;
  std::vector<PackedMove> played;
  moves_.SendSafeCardsHome(copy, &played);
  for (const PackedMove& move : played) Play(move);
}

void LineWriter::Play(const PackedMove& move) {
  switch (move.kind) {
    case PackedMoveKind::PILE_TO_FOUNDATION: {
      const std::uint8_t card = table_.piles[move.from].Top();
      Emit(Pile(move.from), FoundationOf(SuitOf(card)), card, 1);
      break;
    }
    case PackedMoveKind::PILE_TO_PILE: {
      const PackedPile& pile = table_.piles[move.from];
      Emit(Pile(move.from), Pile(move.to), pile.cards[static_cast<std::size_t>(pile.size - move.count)], move.count);
      break;
    }
    case PackedMoveKind::TALON_TO_FOUNDATION:
    case PackedMoveKind::TALON_TO_PILE: {
      DrawUpTo(move.from);
      const std::uint8_t card = table_.talon[static_cast<std::size_t>(move.from - 1)];
      const SolverSpot to = move.kind == PackedMoveKind::TALON_TO_PILE ? Pile(move.to) : FoundationOf(SuitOf(card));
      Emit(kWaste, to, card, 1);
      break;
    }
    case PackedMoveKind::FOUNDATION_TO_PILE: {
      const auto card = static_cast<std::uint8_t>(move.from * kRanks + table_.foundation[move.from] - 1);
      Emit(FoundationOf(move.from), Pile(move.to), card, 1);
      if (table_.foundation[move.from] == 1) slotOfSuit_[move.from] = -1;
      break;
    }
  }
  PackedMoves::Apply(table_, move);
}

void LineWriter::DrawUpTo(int position) {
  for (int steps = 0; table_.talonPosition != position; ++steps) {
    assert(steps <= 2 * kMaxTalon && "drawing position out of reach");
    if (steps > 2 * kMaxTalon) return;
    if (table_.talonPosition == table_.talonSize) {
      line_.push_back({SolverMoveKind::REPLENISH, kWaste, kStock, SolverCard(), table_.talonSize});
      table_.talonPosition = 0;
    } else {
      const int drawn = std::min(moves_.DrawCount(), table_.talonSize - table_.talonPosition);
      line_.push_back({SolverMoveKind::DRAW, kStock, kWaste, SolverCard(), drawn});
      table_.talonPosition = static_cast<std::uint8_t>(table_.talonPosition + drawn);
    }
  }
}

SolverSpot LineWriter::FoundationOf(int suit) {
  int& slot = slotOfSuit_[static_cast<std::size_t>(suit)];
  if (slot < 0) {
    // An ace takes the first foundation no suit lies on.
    for (int candidate = 0; candidate < kSuits; ++candidate) {
      if (std::find(slotOfSuit_.begin(), slotOfSuit_.end(), candidate) == slotOfSuit_.end()) {
        slot = candidate;
        break;
      }
    }
  }
  return {SolverSpotKind::FOUNDATION, slot};
}

void LineWriter::Emit(SolverSpot from, SolverSpot to, std::uint8_t card, int count) {
  line_.push_back({SolverMoveKind::MOVE, from, to, SolverCard::FromIndex(card), count});
}

}  // namespace klondike::solver_detail
