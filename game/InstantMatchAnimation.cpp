#include "game/InstantMatchAnimation.h"

#include "engine/core/Transform.h"
#include "game/Card.h"
#include "game/Deck.h"
#include "game/Pile.h"
#include "game/Stock.h"

namespace klondike {

namespace {

void Run(const IMatchAnimation::Action& action) {
  if (action) action();
}

}  // namespace

void InstantMatchAnimation::PrepareCardsToBeShuffled(std::vector<Card*>, Action endAction) { Run(endAction); }

void InstantMatchAnimation::ShuffleCards(std::vector<Card*>, Action startAction, Action endAction) {
  Run(startAction);
  Run(endAction);
}

void InstantMatchAnimation::DistributeCardsOnTable(std::vector<Card*> cards, Stock& stock, std::vector<Pile*> piles,
                                                   Action startAction, Action endAction) {
  // The animated deal does nothing for a deck too small to reach the piles.
  if (cards.size() <= static_cast<std::size_t>(Deck::TOTAL_CARDS_IN_PILES)) return;
  const glm::vec3 stockPlace = stock.GetTransform().Position();
  for (std::size_t k = 0; Deck::TOTAL_CARDS_IN_PILES + k < cards.size(); ++k) {
    Card& card = *cards[Deck::TOTAL_CARDS_IN_PILES + k];
    card.GetTransform().SetPosition({stockPlace.x, stockPlace.y, stockPlace.z - Card::Z_STEP * static_cast<float>(k)});
    stock.AttachCard(card, true);
  }
  Run(startAction);
  int next = Deck::TOTAL_CARDS_IN_PILES - 1;
  for (std::size_t j = 0; j < piles.size() && next >= 0; ++j) {
    Pile& pile = *piles[j];
    const glm::vec3 place = pile.GetTransform().Position();
    for (std::size_t k = 0; k <= j && next >= 0; ++k, --next) {
      Card& card = *cards[static_cast<std::size_t>(next)];
      card.GetTransform().SetPosition(
          {place.x, place.y - Pile::UNREVEALED_CARDS_PILE_SPACEMENT * static_cast<float>(k), -1.0f});
      pile.AttachCard(card, true);
    }
  }
  Run(endAction);
}

void InstantMatchAnimation::RevealTopPileCards(std::vector<Pile*> piles, Action onStart, Action onComplete) {
  Run(onStart);
  for (Pile* pile : piles) {
    if (Card* top = pile->GetTopCard()) top->FlipUp();
  }
  Run(onComplete);
}

void InstantMatchAnimation::ShowCardTip(std::vector<Card*>, TableSpot&, Action endAction) { Run(endAction); }

void InstantMatchAnimation::ShowStockTip(Stock&, Action hideTipAction) { Run(hideTipAction); }

void InstantMatchAnimation::ShowMagicWand(Card& card, TableSpot& destination, Action endAction) {
  TableSpot* pile = card.GetTableSpot();
  card.FlipUp();
  destination.SendCardToMe(card, PlayerMovementType::MAGIC_WAND, pile, 0.0f, [pile, end = std::move(endAction)] {
    if (pile) pile->ReattachAllCards();
    Run(end);
  });
}

}  // namespace klondike
