#include "game/InstantTableMotion.h"

#include "engine/core/Transform.h"
#include "game/Card.h"
#include "game/Stock.h"
#include "game/Waste.h"

namespace klondike {

namespace {

void Run(const ITableMotion::Action& action) {
  if (action) action();
}

}  // namespace

void InstantTableMotion::MoveCardTo(Card& card, glm::vec3 destination, float, Action onStart, Action onComplete) {
  Run(onStart);
  card.GetTransform().SetPosition(destination);
  Run(onComplete);
}

void InstantTableMotion::RevealCard(Card& card, Action onComplete) {
  card.FlipUp();
  Run(onComplete);
}

void InstantTableMotion::HideCard(Card& card, float, Action onComplete) {
  card.FlipDown();
  Run(onComplete);
}

void InstantTableMotion::RevealStockCards(WasteReorganizationParams params, Waste& waste, std::vector<Card*> cards,
                                          DrawMode) {
  const int before = waste.CardCount();
  const std::vector<glm::vec3> landing = waste.GetDrawLandingPositions(static_cast<int>(cards.size()));
  for (std::size_t i = 0; i < cards.size(); ++i) {
    Card& card = *cards[i];
    waste.AttachCard(card, false);
    card.GetTransform().SetPosition(landing[i]);
    card.FlipUp();
    card.SetOrder(before + static_cast<int>(i));
  }
  ReorganizeWasteCards(std::move(params));
}

void InstantTableMotion::ReorganizeWasteCards(WasteReorganizationParams params) {
  const std::vector<glm::vec3> places = params.GetShiftedPositions();
  for (std::size_t i = 0; i < places.size(); ++i) params.MovingWasteCards[i]->GetTransform().SetPosition(places[i]);
  Run(params.AnimationEndAction);
}

void InstantTableMotion::Replenish(std::vector<Card*> cards, Waste&, Stock& stock, Action endAction) {
  MoveCardsToOtherSpot(cards, stock, false);
  Run(endAction);
}

void InstantTableMotion::UndoCardsBoughtFromStock(std::vector<Card*> cards, Waste&, Stock& stock, Action endAction) {
  MoveCardsToOtherSpot(cards, stock, false);
  Run(endAction);
}

void InstantTableMotion::SendCardsBackToWaste(std::vector<Card*> cards, Stock&, Waste& waste, Action endAction) {
  MoveCardsToOtherSpot(cards, waste, true);
  Run(endAction);
}

void InstantTableMotion::MoveCardsToOtherSpot(const std::vector<Card*>& cards, MovableSpot& to, bool faceUp) {
  const std::vector<glm::vec3> places = to.GetGroupLandingPositions(static_cast<int>(cards.size()));
  for (std::size_t k = 0; k < cards.size(); ++k) {
    Card& card = *cards[cards.size() - 1 - k];
    card.GetTransform().SetPosition(places[k]);
    if (faceUp) {
      card.FlipUp();
    } else {
      card.FlipDown();
    }
    to.AttachCard(card, true);
  }
}

}  // namespace klondike
