// The split of the opening show: the stacked deck parts into two tilted
// half-decks below the deck centre, even cards left, odd cards right.
#pragma once

#include <functional>
#include <vector>

namespace klondike {

class Card;

class PrepareCardsToBeShuffledAnimation {
 public:
  // end runs when the last card's move ends (at once for no cards).
  void StartAnimation(std::vector<Card*> cards, std::function<void()> end);
};

}  // namespace klondike
