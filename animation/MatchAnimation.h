// The match handler's shows on the animated table: the opening show, the
// pile tops, the stock tip and the glint through GameAnimation; the tip of a
// move marks its cards and their destination under the dimming layer for a
// while; the magic wand lifts its card under the dimming layer and sends it
// with the table's own wand move. One component beside GameAnimation, made by
// the table builder when the game scene asks for it
// (MatchServices{.makeMatchAnimation = MatchAnimation::AddToTable}).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/IMatchAnimation.h"

namespace klondike {

class GameAnimation;
struct Table;

class MatchAnimation : public engine::Component, public IMatchAnimation {
 public:
  static constexpr float CARD_TIP_SECONDS = 1.6f;

  // On the table's GameAnimation object (a table built with GameAnimation::AddToTable).
  static IMatchAnimation& AddToTable(const Table& table);

  void PrepareCardsToBeShuffled(std::vector<Card*> cards, Action endAction) override;
  void ShuffleCards(std::vector<Card*> cards, Action startAction, Action endAction) override;
  void DistributeCardsOnTable(std::vector<Card*> cards, Stock& stock, std::vector<Pile*> piles, Action startAction,
                              Action endAction) override;
  void RevealTopPileCards(std::vector<Pile*> piles, Action onStart, Action onComplete) override;
  void ShowCardTip(std::vector<Card*> cards, TableSpot& destination, Action endAction) override;
  void ShowStockTip(Stock& stock, Action hideTipAction) override;
  void ShowMagicWand(Card& card, TableSpot& destination, Action endAction) override;
  void ShowCardGlint(glm::vec3 position) override;

 private:
  engine::Routine MarkCardTip(std::vector<Card*> cards, glm::vec3 destination, Action endAction);

  GameAnimation* animation_ = nullptr;
};

}  // namespace klondike
