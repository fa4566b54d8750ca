// One card as the solver sees it: a number 0 ... 51 in suit-major order (ACE ...
// KING of SPADES, then HEARTS, CLUBS, DIAMONDS), one byte, so that the search
// copies whole tables cheaply. A plain value made by the converters and tests.
#pragma once

#include <cstdint>
#include <string>

#include "game/CardTypes.h"

namespace klondike {

class SolverCard {
 public:
  static constexpr int COUNT = 52;
  static constexpr int RANKS = 13;

  constexpr SolverCard() = default;
  constexpr SolverCard(CardValue value, CardSuit suit)
      : index_(static_cast<std::uint8_t>((static_cast<int>(suit) - 1) * RANKS + static_cast<int>(value) - 1)) {}
  static constexpr SolverCard FromIndex(int index) {
    SolverCard card;
    card.index_ = static_cast<std::uint8_t>(index);
    return card;
  }

  constexpr int Index() const { return index_; }
  // 1 (ACE) ... 13 (KING).
  constexpr int Rank() const { return index_ % RANKS + 1; }
  // 0 SPADES, 1 HEARTS, 2 CLUBS, 3 DIAMONDS: the odd suits are red.
  constexpr int SuitIndex() const { return index_ / RANKS; }
  constexpr bool IsRed() const { return SuitIndex() % 2 == 1; }
  constexpr CardValue Value() const { return static_cast<CardValue>(Rank()); }
  constexpr CardSuit Suit() const { return static_cast<CardSuit>(SuitIndex() + 1); }
  // The card's label, as "QUEEN DIAMONDS".
  std::string ToString() const { return std::string(CardValueName(Value())) + " " + std::string(CardSuitName(Suit())); }

  friend constexpr bool operator==(SolverCard, SolverCard) = default;

 private:
  std::uint8_t index_ = 0;
};

}  // namespace klondike
