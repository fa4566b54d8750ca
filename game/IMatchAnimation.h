// The table's shows that the match handler runs: the opening show (split,
// merge, deal, pile tops), the tip of a move or of the stock, the magic wand's
// move and the glint over a card that reached a foundation. Every operation
// returns at once and continues in the completion it was given. The animation
// library implements it with tweens (MatchAnimation over GameAnimation);
// InstantMatchAnimation completes each one inside the call, for tests and tools.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace klondike {

class Card;
class Pile;
class Stock;
class TableSpot;

class IMatchAnimation {
 public:
  using Action = std::function<void()>;

  virtual ~IMatchAnimation() = default;

  // --- the opening show, on the shuffled deck (cards[i] of Order i) ---
  // The stacked deck splits into two half-decks.
  virtual void PrepareCardsToBeShuffled(std::vector<Card*> cards, Action endAction) = 0;
  // The halves merge back in shuffled order; start runs as the first card turns.
  virtual void ShuffleCards(std::vector<Card*> cards, Action startAction, Action endAction) = 0;
  // cards[28..51] onto the stock, then cards[27] down to cards[0] onto the
  // piles, one pile after the other, face down; start runs as the first pile
  // card flies, end after the last is attached.
  virtual void DistributeCardsOnTable(std::vector<Card*> cards, Stock& stock, std::vector<Pile*> piles,
                                      Action startAction, Action endAction) = 0;
  // Every pile's top card face up, one after another.
  virtual void RevealTopPileCards(std::vector<Pile*> piles, Action onStart, Action onComplete) = 0;

  // --- the tools ---
  // Shows the cards (top card first) moving to the destination without moving them.
  virtual void ShowCardTip(std::vector<Card*> cards, TableSpot& destination, Action endAction) = 0;
  // Marks the stock (which holds a card) for a while.
  virtual void ShowStockTip(Stock& stock, Action hideTipAction) = 0;
  // Lifts the hidden card out of its pile, turns it up and sends it to the
  // destination as a MAGIC_WAND move (recorded when it lands); its pile closes
  // the gap; then endAction.
  virtual void ShowMagicWand(Card& card, TableSpot& destination, Action endAction) = 0;

  virtual void ShowCardGlint(glm::vec3 position) = 0;
};

}  // namespace klondike
