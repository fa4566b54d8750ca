// The table's shows without time: the deal lays every card where the animated
// deal leaves it, the pile tops turn up, a tip shows nothing, the magic wand's
// card turns up and is sent at once; every completion runs before the call
// returns. The match's default shows, for the rules' tests and tools. Keeps no
// state, so one serves every table.
#pragma once

#include "game/IMatchAnimation.h"

namespace klondike {

class InstantMatchAnimation : public IMatchAnimation {
 public:
  void PrepareCardsToBeShuffled(std::vector<Card*> cards, Action endAction) override;
  void ShuffleCards(std::vector<Card*> cards, Action startAction, Action endAction) override;
  void DistributeCardsOnTable(std::vector<Card*> cards, Stock& stock, std::vector<Pile*> piles, Action startAction,
                              Action endAction) override;
  void RevealTopPileCards(std::vector<Pile*> piles, Action onStart, Action onComplete) override;
  void ShowCardTip(std::vector<Card*> cards, TableSpot& destination, Action endAction) override;
  void ShowStockTip(Stock& stock, Action hideTipAction) override;
  void ShowMagicWand(Card& card, TableSpot& destination, Action endAction) override;
  void ShowCardGlint(glm::vec3) override {}
};

}  // namespace klondike
