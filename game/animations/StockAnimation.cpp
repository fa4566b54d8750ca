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

void StockAnimation::RevealCards(std::vector<Card*> cards, Waste& waste, DrawMode drawRule, Action onStart,
                                 Action animationEndAction) {
  const int c = waste.CardCount();
  const int n = static_cast<int>(cards.size());
  const float spacing = waste.WasteCardSpacement();
  const glm::vec3 wastePosition = waste.GetTransform().Position();
  if (n == 0) {
    OnAnimationEnd(animationEndAction);
    return;
  }

  // Three cards fill the fan from its start; fewer land in its last slots.
  float landingX = wastePosition.x;
  if (drawRule == DrawMode::ONE) {
    landingX += spacing * static_cast<float>(std::min(c, 2));
  } else if (n != 3) {
    landingX += spacing * static_cast<float>(c < 3 ? c : 3 - n);
  }

  for (int i = 0; i < n; ++i) {
    Card& card = *cards[static_cast<std::size_t>(i)];
    const float presentX = card.GetTransform().Position().x;
    waste.AttachCard(card, false);
    card.SetOrder(n + i + std::max(card.Order(), c));
    const float delay = kDrawInterval * static_cast<float>(i);
    card.GetScene().Tweens().Move(card.GetTransform(), {landingX, wastePosition.y, wastePosition.z},
                                  {.duration = AnimationParams::ANIMATION_DURATION, .delay = delay});
    const int finalOrder = c + i;
    const bool last = i == n - 1;
    Card* target = &card;
    FlipCardAnimation().RevealCard(card, delay, onStart,
                                   [target, finalOrder, last, end = last ? animationEndAction : nullptr] {
                                     target->SetOrder(finalOrder);
                                     if (last && end) end();
                                   },
                                   Towards(landingX, presentX));
    landingX += spacing;
  }
}

void StockAnimation::MoveCardsToOtherSpot(std::vector<Card*> cards, TableSpot& from, TableSpot& to,
                                          bool isDestinationWaste, Action animationStartAction,
                                          Action animationEndAction) {
  const int n = static_cast<int>(cards.size());
  if (n == 0) {
    OnAnimationEnd(animationEndAction);
    return;
  }
  const int baseOrder = std::max(from.CardCount(), to.CardCount()) - n;
  const glm::vec3 toPosition = to.GetTransform().Position();
  auto* toWaste = dynamic_cast<Waste*>(&to);
  const float spacing = toWaste ? toWaste->WasteCardSpacement() : 0.0f;
  float x = toPosition.x;
  float z = toPosition.z - Card::Z_STEP * static_cast<float>(to.CardCount());
  float delay = 0.0f;
  auto destination = to.WeakSelf<TableSpot>();

  for (int i = n - 1, k = 0; i >= 0; --i, ++k) {
    Card& card = *cards[static_cast<std::size_t>(i)];
    if (isDestinationWaste && i < 2) x += spacing;
    const float presentX = card.GetTransform().Position().x;
    card.GetScene().Tweens().Move(card.GetTransform(), {x, toPosition.y, z},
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
    const AnimationOrientation orientation = Towards(x, presentX);
    if (isDestinationWaste) {
      FlipCardAnimation().RevealCard(card, delay, std::move(onStart), std::move(onComplete), orientation);
    } else {
      FlipCardAnimation().HideCard(card, delay, std::move(onComplete), std::move(onStart), orientation);
    }
    delay += AnimationParams::ANIMATION_INTERVAL;
    z -= Card::Z_STEP;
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
