// The deal of the opening show: the 24 stock cards fly to the stock at once,
// then the 28 pile cards one after another, pile by pile (pile j gets j cards).
// A card is attached to its spot when its flight ends. One run lives as long as
// its tweens' callbacks need it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace klondike {

class Card;
class Pile;
class Stock;

class CardsDistributionAnimation : public std::enable_shared_from_this<CardsDistributionAnimation> {
 public:
  using Action = std::function<void()>;

  // Deals cards[28..51] to the stock (cards[51] on top), then cards[27] down to
  // cards[0] to the piles. start runs when the first pile card starts to fly,
  // end after cards[0] is attached to the last pile. Nothing happens for 28
  // cards or fewer.
  static void Start(std::vector<Card*> cards, Stock& stock, std::vector<Pile*> piles, Action start, Action end);

  CardsDistributionAnimation(std::vector<Card*> cards, Stock& stock, std::vector<Pile*> piles);
  void StartAnimation(Action start, Action end);

 private:
  void DealStock(Action start, Action end);
  void DealPiles(Action start, Action end);

  std::vector<Card*> cards_;
  Stock& stock_;
  std::vector<Pile*> piles_;
  std::size_t stockCardsAttached_ = 0;
};

}  // namespace klondike
