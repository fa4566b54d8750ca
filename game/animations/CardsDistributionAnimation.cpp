#include "game/animations/CardsDistributionAnimation.h"

#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/Card.h"
#include "game/Deck.h"
#include "game/Pile.h"
#include "game/Stock.h"

namespace klondike {

namespace {

constexpr float kStockFlightSeconds = 0.2f;
constexpr float kPileFlightSeconds = 0.06f;
constexpr float kPileInterval = 0.04f;
constexpr float kPileFlightDepth = -1.0f;
constexpr int kFlightOrder = 52;

}  // namespace

void CardsDistributionAnimation::Start(std::vector<Card*> cards, Stock& stock, std::vector<Pile*> piles,
                                       Action start, Action end) {
  std::make_shared<CardsDistributionAnimation>(std::move(cards), stock, std::move(piles))
      ->StartAnimation(std::move(start), std::move(end));
}

CardsDistributionAnimation::CardsDistributionAnimation(std::vector<Card*> cards, Stock& stock,
                                                       std::vector<Pile*> piles)
    : cards_(std::move(cards)), stock_(stock), piles_(std::move(piles)) {}

void CardsDistributionAnimation::StartAnimation(Action start, Action end) {
  if (cards_.size() <= static_cast<std::size_t>(Deck::TOTAL_CARDS_IN_PILES)) return;
  DealStock(std::move(start), std::move(end));
}

void CardsDistributionAnimation::DealStock(Action start, Action end) {
  const glm::vec3 stockPosition = stock_.GetTransform().Position();
  constexpr std::size_t first = Deck::TOTAL_CARDS_IN_PILES;
  const std::size_t last = cards_.size() - 1;
  auto self = shared_from_this();
  for (std::size_t index = first; index <= last; ++index) {
    Card& card = *cards_[index];
    const float k = static_cast<float>(index - first);
    Action onComplete = [self, index, last, start, end] {
      // Attach in deal order even if several flights end in one step, so that
      // the last card always ends on top.
      while (first + self->stockCardsAttached_ <= index) {
        self->stock_.AttachCard(*self->cards_[first + self->stockCardsAttached_], true);
        ++self->stockCardsAttached_;
      }
      if (index == last) self->DealPiles(start, end);
    };
    card.GetScene().Tweens().Move(card.GetTransform(),
                                  {stockPosition.x, stockPosition.y, stockPosition.z - Card::Z_STEP * k},
                                  {.duration = kStockFlightSeconds, .onComplete = std::move(onComplete)});
  }
}

void CardsDistributionAnimation::DealPiles(Action start, Action end) {
  int c = Deck::TOTAL_CARDS_IN_PILES - 1;
  float delay = 0.0f;
  auto self = shared_from_this();
  for (std::size_t j = 0; j < piles_.size() && c >= 0; ++j) {
    Pile* pile = piles_[j];
    const glm::vec3 p = pile->GetTransform().Position();
    for (std::size_t k = 0; k <= j && c >= 0; ++k, --c, delay += kPileInterval) {
      Card* card = cards_[static_cast<std::size_t>(c)];
      const bool firstCard = c == Deck::TOTAL_CARDS_IN_PILES - 1;
      const bool lastCard = c == 0;
      card->GetScene().Tweens().Move(
          card->GetTransform(),
          {p.x, p.y - Pile::UNREVEALED_CARDS_PILE_SPACEMENT * static_cast<float>(k), kPileFlightDepth},
          {.duration = kPileFlightSeconds,
           .delay = delay,
           .onStart = [card, firstCard, start] {
             card->SetOrder(kFlightOrder);
             if (firstCard && start) start();
           },
           .onComplete = [self, card, pile, lastCard, end] {
             pile->AttachCard(*card, true);
             if (lastCard && end) end();
           }});
    }
  }
}

}  // namespace klondike
