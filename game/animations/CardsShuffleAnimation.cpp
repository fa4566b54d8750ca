#include "game/animations/CardsShuffleAnimation.h"

#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/Card.h"
#include "game/Deck.h"

namespace klondike {

namespace {

constexpr float kMergeSeconds = 0.4f;
constexpr float kMergeInterval = 0.02f;

}  // namespace

void CardsShuffleAnimation::StartAnimation(std::vector<Card*> cards, std::function<void()> start,
                                           std::function<void()> end) {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    Card& card = *cards[i];
    const float delay = kMergeInterval * static_cast<float>(i);
    engine::TweenEngine& tweens = card.GetScene().Tweens();
    tweens.Move(card.GetTransform(),
                {Deck::DeckCenter.x, Deck::DeckCenter.y, -static_cast<float>(card.Order()) * Card::Z_STEP},
                {.duration = kMergeSeconds, .delay = delay});
    tweens.Rotate(card.GetTransform(), {0.0f, 0.0f, 0.0f},
                  {.duration = kMergeSeconds,
                   .delay = delay,
                   .onStart = i == 0 ? start : nullptr,
                   .onComplete = i + 1 == cards.size() ? end : nullptr});
  }
}

}  // namespace klondike
