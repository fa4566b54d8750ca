#include "game/animations/PrepareCardsToBeShuffledAnimation.h"

#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/Card.h"
#include "game/Deck.h"

namespace klondike {

namespace {

constexpr float kSplitSeconds = 1.2f;
constexpr float kHalfDeckX = 1.5f;
constexpr float kHalfDeckTilt = 30.0f;
constexpr float kHalfDeckRoll = 15.0f;
constexpr float kStartDepth = -3.0f;
constexpr float kDepthPerIndex = 0.00625f;

}  // namespace

void PrepareCardsToBeShuffledAnimation::StartAnimation(std::vector<Card*> cards, std::function<void()> end) {
  if (cards.empty()) {
    if (end) end();
    return;
  }
  float evenDepth = kStartDepth;
  float oddDepth = kStartDepth;
  const float y = Deck::DeckCenter.y - 1.0f;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    Card& card = *cards[i];
    const bool even = i % 2 == 0;
    float& depth = even ? evenDepth : oddDepth;
    const float side = even ? -1.0f : 1.0f;
    engine::TweenEngine& tweens = card.GetScene().Tweens();
    tweens.Rotate(card.GetTransform(), {0.0f, -side * kHalfDeckTilt, side * kHalfDeckRoll},
                  {.duration = kSplitSeconds, .ease = engine::Ease::InOutExpo});
    tweens.Move(card.GetTransform(), {side * kHalfDeckX, y, depth - kDepthPerIndex * static_cast<float>(i)},
                {.duration = kSplitSeconds,
                 .ease = engine::Ease::InOutExpo,
                 .onComplete = i + 1 == cards.size() ? end : nullptr});
    depth -= Card::Z_STEP;
  }
}

}  // namespace klondike
