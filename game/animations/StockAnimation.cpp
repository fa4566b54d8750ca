#include "game/animations/StockAnimation.h"

#include <algorithm>
#include <memory>

#include "animation/AnimationOrientation.h"
#include "animation/AnimationParams.h"
#include "animation/FlipCardAnimation.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/Card.h"
#include "game/Stock.h"
#include "game/Waste.h"

namespace klondike {

namespace {

constexpr float kDrawInterval = 0.08f;

AnimationOrientation Towards(float toX, float fromX) {
  return toX > fromX ? AnimationOrientation::RIGHT : AnimationOrientation::LEFT;
}

}  // namespace

void StockAnimation::RevealCards(std::vector<Card*> cards, Waste& waste, DrawMode, Action onStart,
                                 Action animationEndAction) {
  const int c = waste.CardCount();
  const int n = static_cast<int>(cards.size());
  if (n == 0) {
    OnAnimationEnd(animationEndAction);
    return;
  }
  const std::vector<glm::vec3> landing = waste.GetDrawLandingPositions(n);
  for (int i = 0; i < n; ++i) {
    Card& card = *cards[static_cast<std::size_t>(i)];
    const glm::vec3 place = landing[static_cast<std::size_t>(i)];
    const float presentX = card.GetTransform().Position().x;
    waste.AttachCard(card, false);
    card.SetOrder(n + i + std::max(card.Order(), c));
    const float delay = kDrawInterval * static_cast<float>(i);
    card.GetScene().Tweens().Move(card.GetTransform(), place,
                                  {.duration = AnimationParams::ANIMATION_DURATION, .delay = delay});
    const int finalOrder = c + i;
    const bool last = i == n - 1;
    Card* target = &card;
    FlipCardAnimation().RevealCard(card, delay, onStart,
                                   [target, finalOrder, last, end = last ? animationEndAction : nullptr] {
                                     target->SetOrder(finalOrder);
                                     if (last && end) end();
                                   },
                                   Towards(place.x, presentX));
  }
}

void StockAnimation::MoveCardsToOtherSpot(std::vector<Card*> cards, TableSpot& from, MovableSpot& to,
                                          bool isDestinationWaste, Action animationStartAction,
                                          Action animationEndAction) {
  const int n = static_cast<int>(cards.size());
  if (n == 0) {
    OnAnimationEnd(animationEndAction);
    return;
  }
  const int baseOrder = std::max(from.CardCount(), to.CardCount()) - n;
  const std::vector<glm::vec3> places = to.GetGroupLandingPositions(n);
  float delay = 0.0f;
  auto destination = to.WeakSelf<TableSpot>();

  for (int k = 0; k < n; ++k) {
    const int i = n - 1 - k;
    Card& card = *cards[static_cast<std::size_t>(i)];
    const glm::vec3 place = places[static_cast<std::size_t>(k)];
    const float presentX = card.GetTransform().Position().x;
    card.GetScene().Tweens().Move(card.GetTransform(), place,
                                  {.duration = AnimationParams::ANIMATION_DURATION, .delay = delay});
    Card* target = &card;
    const int sortingOrder = baseOrder + k;
    Action onStart = [target, sortingOrder, start = k == 0 ? animationStartAction : nullptr] {
      target->SetSortingOrder(sortingOrder);
      if (start) start();
    };
    Action onComplete = [target, destination, end = i == 0 ? animationEndAction : nullptr] {
      if (auto spot = destination.lock()) spot->AttachCard(*target, true);
      if (end) end();
    };
    const AnimationOrientation orientation = Towards(place.x, presentX);
    if (isDestinationWaste) {
      FlipCardAnimation().RevealCard(card, delay, std::move(onStart), std::move(onComplete), orientation);
    } else {
      FlipCardAnimation().HideCard(card, delay, std::move(onComplete), std::move(onStart), orientation);
    }
    delay += AnimationParams::ANIMATION_INTERVAL;
  }
}

void StockAnimation::SendCardsBackToStock(std::vector<Card*> cards, Waste& waste, Stock& stock, Action start,
                                          Action end) {
  MoveCardsToOtherSpot(std::move(cards), waste, stock, false, std::move(start), std::move(end));
}

void StockAnimation::SendCardsBackToWaste(std::vector<Card*> cards, Stock& stock, Waste& waste, Action start,
                                          Action end) {
  MoveCardsToOtherSpot(std::move(cards), stock, waste, true, std::move(start), std::move(end));
}

}  // namespace klondike
