// A whole table as the solver reads it, every card known, face down too, all
// lists bottom first. Made from the live table (LiveTableConverter), from a seed
// (SeedDeal) or by hand in tests; the solver takes its own copy to the worker.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/CardTypes.h"
#include "game/solver/SolverCard.h"

namespace klondike {

struct SolverPile {
  std::vector<SolverCard> faceDown;
  std::vector<SolverCard> faceUp;
  bool operator==(const SolverPile&) const = default;
};

// One foundation of the table: the ACE ... count cards of its suit (NONE and 0 when empty).
struct SolverFoundation {
  CardSuit suit = CardSuit::NONE;
  int count = 0;
  bool operator==(const SolverFoundation&) const = default;
};

struct SolverTable {
  static constexpr int PILES = 7;
  static constexpr int FOUNDATIONS = 4;

  // In the table's pile order. A pile whose cards are all face down is read
  // with its top card turned up, as the game turns it up.
  std::array<SolverPile, PILES> piles;
  // In the table's foundation order; any ace may start any empty one.
  std::array<SolverFoundation, FOUNDATIONS> foundations;
  // back() is the next card drawn.
  std::vector<SolverCard> stock;
  // back() is the one playable waste card.
  std::vector<SolverCard> waste;

  // Empty when each of the 52 cards lies exactly once and every foundation holds
  // its suit from the ace up; otherwise what is wrong.
  std::string Problem() const;
  // One line per spot, for logs and failed tests.
  std::string ToString() const;

  bool operator==(const SolverTable&) const = default;
};

}  // namespace klondike
