#include "game/CardTypes.h"

#include <array>

namespace klondike {

std::string_view CardValueName(CardValue value) {
  static constexpr std::array<std::string_view, 13> kNames = {
      "ACE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE", "TEN", "JACK", "QUEEN", "KING"};
  const int v = static_cast<int>(value);
  return v >= 1 && v <= 13 ? kNames[v - 1] : std::string_view("NONE");
}

std::string_view CardSuitName(CardSuit suit) {
  static constexpr std::array<std::string_view, 4> kNames = {"SPADES", "HEARTS", "CLUBS", "DIAMONDS"};
  const int s = static_cast<int>(suit);
  return s >= 1 && s <= 4 ? kNames[s - 1] : std::string_view("NONE");
}

CardSuitColor ColorOfSuit(CardSuit suit) {
  return suit == CardSuit::HEARTS || suit == CardSuit::DIAMONDS ? CardSuitColor::RED : CardSuitColor::BLACK;
}

}  // namespace klondike
