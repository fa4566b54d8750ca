#include "animation/MatchAnimation.h"

#include "animation/GameAnimation.h"
#include "engine/core/GameObject.h"
#include "game/Card.h"
#include "game/LayerName.h"
#include "game/Pile.h"
#include "game/Stock.h"
#include "game/TableBuilder.h"
#include "game/TableSpot.h"

namespace klondike {

IMatchAnimation& MatchAnimation::AddToTable(const Table& table) {
  GameAnimation& animation = GameAnimation::Of(table);
  MatchAnimation& shows = animation.Owner().AddComponent<MatchAnimation>();
  shows.animation_ = &animation;
  return shows;
}

void MatchAnimation::PrepareCardsToBeShuffled(std::vector<Card*> cards, Action endAction) {
  animation_->PrepareCardsToBeShuffled(std::move(cards), std::move(endAction));
}

void MatchAnimation::ShuffleCards(std::vector<Card*> cards, Action startAction, Action endAction) {
  animation_->ShuffleCards(std::move(cards), std::move(startAction), std::move(endAction));
}

void MatchAnimation::DistributeCardsOnTable(std::vector<Card*> cards, Stock& stock, std::vector<Pile*> piles,
                                            Action startAction, Action endAction) {
  animation_->DistributeCardsOnTable(std::move(cards), stock, std::move(piles), std::move(startAction),
                                     std::move(endAction));
}

void MatchAnimation::RevealTopPileCards(std::vector<Pile*> piles, Action onStart, Action onComplete) {
  animation_->RevealTopPileCards(piles, std::move(onStart), std::move(onComplete));
}

void MatchAnimation::ShowCardTip(std::vector<Card*> cards, TableSpot& destination, Action endAction) {
  StartRoutine(MarkCardTip(std::move(cards), destination.GetAttachingCardPosition(), std::move(endAction)));
}

// The cards stay drawn above the dimming layer while the marker shows where they would go.
engine::Routine MatchAnimation::MarkCardTip(std::vector<Card*> cards, glm::vec3 destination, Action endAction) {
  animation_->ShowCoachMarkBackground(nullptr);
  for (Card* card : cards) card->ApplySortingLayer(LayerName::DETTACHED_CARD);
  animation_->ShowTableSpotSelector(destination);
  co_await engine::WaitForSeconds{CARD_TIP_SECONDS};
  animation_->HideTableSpotSelector();
  for (Card* card : cards) card->ApplySortingLayer(LayerName::ATTACHED_CARD);
  animation_->HideCoachMarkBackground(std::move(endAction));
}

void MatchAnimation::ShowStockTip(Stock& stock, Action hideTipAction) {
  animation_->StartRoutine(animation_->ShowStockTip(stock, std::move(hideTipAction)));
}

void MatchAnimation::ShowMagicWand(Card& card, TableSpot& destination, Action endAction) {
  animation_->ShowCoachMarkBackground(nullptr);
  card.ApplySortingLayer(LayerName::DETTACHED_CARD);
  GameAnimation* animation = animation_;
  destination.StartRoutine(destination.SendFaceDownCardToMe(card, [animation, end = std::move(endAction)] {
    animation->HideCoachMarkBackground(end);
  }));
}

void MatchAnimation::ShowCardGlint(glm::vec3 position) { animation_->ShowCardGlint(position); }

}  // namespace klondike
