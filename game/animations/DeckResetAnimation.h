// Stacks the cards back at the deck centre, face down (offered by the facade
// as ResetCards).
#pragma once

#include <functional>
#include <vector>

namespace klondike {

class Card;

class DeckResetAnimation {
 public:
  // end rides on the last card's move; nothing happens for no cards.
  void StartAnimation(std::vector<Card*> cards, std::function<void()> end);
};

}  // namespace klondike
