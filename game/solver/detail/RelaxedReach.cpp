#include "game/solver/detail/RelaxedReach.h"

#include <array>
#include <bit>

namespace klondike::solver_detail {

namespace {

constexpr std::uint64_t kAll = (std::uint64_t{1} << SolverCard::COUNT) - 1;

constexpr std::uint64_t Bit(int card) { return std::uint64_t{1} << card; }

constexpr std::uint64_t EveryRank(int rank) {
  std::uint64_t cards = 0;
  for (int suit = 0; suit < kSuits; ++suit) cards |= Bit(suit * kRanks + rank);
  return cards;
}

constexpr std::uint64_t kKings = EveryRank(kRanks - 1);
constexpr std::uint64_t kAces = EveryRank(0);

// The two cards each card may be laid on: one rank higher, of the other colour.
constexpr std::array<std::uint64_t, SolverCard::COUNT> kHosts = [] {
  std::array<std::uint64_t, SolverCard::COUNT> hosts{};
  for (int card = 0; card < SolverCard::COUNT; ++card) {
    const int rank = card % kRanks;
    const int suit = card / kRanks;
    if (rank < kRanks - 1) {
      hosts[static_cast<std::size_t>(card)] =
          Bit(((suit + 1) % kSuits) * kRanks + rank + 1) | Bit(((suit + 3) % kSuits) * kRanks + rank + 1);
    }
  }
  return hosts;
}();

}  // namespace

bool RelaxedReach::CanSendEveryCardHome(const PackedTable& table) {
  // Facts of the looser game, each a set of cards:
  //   exposed  nothing lies on the card, now or once the card on it has left
  //   left     the card can be moved off the card it lies on
  //   usable   the card lies, or could be laid, on the piles to take others:
  //            pile cards once exposed; talon cards once they can be laid on
  //            one; foundation cards too, once the cards above them have come down
  //   home     the card can reach its foundation
  std::uint64_t home = 0;
  for (int suit = 0; suit < kSuits; ++suit) {
    home |= ((std::uint64_t{1} << table.foundation[static_cast<std::size_t>(suit)]) - 1) << (suit * kRanks);
  }
  const std::uint64_t onFoundation = home;
  std::uint64_t inPile = 0;
  std::uint64_t faceUp = 0;
  std::uint64_t bottoms = 0;
  std::uint64_t exposed = 0;
  bool emptyPile = false;
  for (const PackedPile& pile : table.piles) {
    if (pile.size == 0) {
      emptyPile = true;
      continue;
    }
    bottoms |= Bit(pile.cards[0]);
    exposed |= Bit(pile.Top());
    for (int i = 0; i < pile.size; ++i) {
      inPile |= Bit(pile.cards[static_cast<std::size_t>(i)]);
      if (i >= pile.down) faceUp |= Bit(pile.cards[static_cast<std::size_t>(i)]);
    }
  }
  // Talon and foundation cards are at hand whenever needed.
  exposed |= kAll & ~inPile;
  std::uint64_t left = 0;
  std::uint64_t usable = 0;

  for (bool changed = true; changed;) {
    changed = false;
    // A king finds an empty pile: one empty now, or one whose bottom card can leave.
    emptyPile = emptyPile || (left & bottoms) != 0;
    usable |= exposed & inPile;
    for (std::uint64_t off = kAll & ~inPile & ~usable; off != 0; off &= off - 1) {
      const int card = std::countr_zero(off);
      const std::uint64_t bit = Bit(card);
      // A foundation card comes down only after the one on it.
      if ((onFoundation & bit) && !(kKings & bit) && (onFoundation & ~usable & (bit << 1))) continue;
      if ((kKings & bit) ? emptyPile : (usable & kHosts[static_cast<std::size_t>(card)]) != 0) {
        usable |= bit;
        changed = true;
      }
    }
    for (const PackedPile& pile : table.piles) {
      for (int i = pile.size - 1; i >= 0; --i) {
        const int card = pile.cards[static_cast<std::size_t>(i)];
        const std::uint64_t bit = Bit(card);
        if (!(exposed & bit) && (left & Bit(pile.cards[static_cast<std::size_t>(i + 1)]))) {
          exposed |= bit;
          changed = true;
        }
        if (left & bit) continue;
        if (!((faceUp | exposed) & bit)) break;
        const bool canLeave = (home & bit) || (usable & kHosts[static_cast<std::size_t>(card)]) ||
                              ((kKings & bit) && emptyPile) ||
                              ((exposed & bit) && ((kAces & bit) || (home & (bit >> 1))));
        if (canLeave) {
          left |= bit;
          changed = true;
        }
      }
    }
    // Each suit goes home as far as its exposed cards allow.
    for (int suit = 0; suit < kSuits; ++suit) {
      for (int card = suit * kRanks; card < (suit + 1) * kRanks; ++card) {
        const std::uint64_t bit = Bit(card);
        if (home & bit) continue;
        if (!(exposed & bit)) break;
        home |= bit;
        changed = true;
      }
    }
    if (home == kAll) return true;
  }
  return false;
}

}  // namespace klondike::solver_detail
