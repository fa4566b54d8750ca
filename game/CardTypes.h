// The rank, suit and suit colour of a card and their names. The values are
// stored in saved games and compared by the rules, so they never change.
#pragma once

#include <string_view>

namespace klondike {

enum class CardValue {
  NONE = -1,
  ACE = 1,
  TWO = 2,
  THREE = 3,
  FOUR = 4,
  FIVE = 5,
  SIX = 6,
  SEVEN = 7,
  EIGHT = 8,
  NINE = 9,
  TEN = 10,
  JACK = 11,
  QUEEN = 12,
  KING = 13,
};

enum class CardSuit { NONE = -1, SPADES = 1, HEARTS = 2, CLUBS = 3, DIAMONDS = 4 };

enum class CardSuitColor { BLACK = 0, RED = 1 };

// "ACE" ... "KING"; "NONE" for NONE.
std::string_view CardValueName(CardValue value);
// "SPADES", "HEARTS", "CLUBS", "DIAMONDS"; "NONE" for NONE.
std::string_view CardSuitName(CardSuit suit);
// SPADES and CLUBS are black, HEARTS and DIAMONDS red.
CardSuitColor ColorOfSuit(CardSuit suit);

}  // namespace klondike
