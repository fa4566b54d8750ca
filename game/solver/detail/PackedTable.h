// The search's own table: fixed arrays of card numbers, about 180 bytes, copied
// once per node. The stock and the waste are one list, the talon, in drawing
// order (the waste bottom first, then the stock top first) with the waste's
// size as the drawing position: drawing moves the position on, a replenish sets
// it back to 0, and the playable waste card is talon[position - 1]. Used only
// inside the solver.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

#include "game/solver/SolverCard.h"
#include "game/solver/SolverTable.h"

namespace klondike::solver_detail {

constexpr int kPiles = SolverTable::PILES;
constexpr int kSuits = 4;
constexpr int kRanks = SolverCard::RANKS;
// Six face-down cards under a run from KING to ACE.
constexpr int kMaxPileCards = 19;
constexpr int kMaxTalon = 24;
constexpr std::uint8_t kNoFocus = 0xff;

constexpr int RankOf(std::uint8_t card) { return card % kRanks + 1; }
constexpr int SuitOf(std::uint8_t card) { return card / kRanks; }
constexpr bool IsRed(std::uint8_t card) { return (SuitOf(card) & 1) != 0; }

struct PackedPile {
  std::uint8_t size = 0;
  // cards[0 .. down) lie face down; the rest face up. The top is always face up.
  std::uint8_t down = 0;
  std::array<std::uint8_t, kMaxPileCards> cards{};

  std::uint8_t Top() const { return cards[size - 1u]; }
  // The card under a removed run turns up.
  void TurnUpTop() {
    if (size > 0 && down == size) down = static_cast<std::uint8_t>(size - 1);
  }
};

// The canonical key: equal for tables that differ only in the order of their
// piles, or in a drawing position from which the same cards can be reached.
struct PackedKey {
  std::uint64_t a = 0;
  std::uint64_t b = 0;
  bool operator==(const PackedKey&) const = default;
};

struct PackedTable {
  std::array<PackedPile, kPiles> piles{};
  std::array<std::uint8_t, kMaxTalon> talon{};
  std::uint8_t talonSize = 0;
  std::uint8_t talonPosition = 0;
  // Cards home per suit.
  std::array<std::uint8_t, kSuits> foundation{};
  // Set by a move that pays only if the next move puts a card onto focusPile
  // or sends its top home: the next move must be one of those. Part of the key.
  std::uint8_t focusPile = kNoFocus;

  static PackedTable Pack(const SolverTable& table);

  bool FitsOnFoundation(std::uint8_t card) const { return RankOf(card) == foundation[SuitOf(card)] + 1; }
  bool FitsOnPile(std::uint8_t card, int pile) const {
    const PackedPile& p = piles[static_cast<std::size_t>(pile)];
    if (p.size == 0) return RankOf(card) == kRanks;
    const std::uint8_t top = p.Top();
    return IsRed(card) != IsRed(top) && RankOf(card) + 1 == RankOf(top);
  }
  // Nothing still in play could ever need this card as a place to lie, so it
  // may go home at once: every card two ranks lower is home, and both cards of
  // the other colour one rank lower.
  bool IsSafeToSendHome(std::uint8_t card) const;
  bool IsComplete() const;

  void PileToFoundation(int pile);
  void PileToPile(int from, int count, int to);
  // Takes the card at drawing position `position` (1 ... talonSize) off the
  // talon; the waste top then is the card before it.
  std::uint8_t TakeFromTalon(int position);
  void FoundationToPile(int suit, int to);
  void PushOnPile(std::uint8_t card, int pile) {
    PackedPile& p = piles[static_cast<std::size_t>(pile)];
    assert(p.size < kMaxPileCards && "pile overflow");
    p.cards[p.size++] = card;
  }

  PackedKey Key(int drawCount) const { return WithFocus(KeyWithoutFocus(drawCount)); }
  PackedKey KeyWithoutFocus(int drawCount) const;
  // The key with this table's focus, given the key without it.
  PackedKey WithFocus(PackedKey key) const;
  // The key of this table with the drawing position moved, given its own key.
  PackedKey KeyAtPosition(PackedKey key, int drawCount, int position) const;
};

}  // namespace klondike::solver_detail
