// The merge of the opening show: the two half-decks come back together into
// one flat stack at the deck centre, in the shuffled order.
#pragma once

#include <functional>
#include <vector>

namespace klondike {

class Card;

class CardsShuffleAnimation {
 public:
  // start rides on the first card's turn, end on the last card's.
  void StartAnimation(std::vector<Card*> cards, std::function<void()> start, std::function<void()> end);
};

}  // namespace klondike
