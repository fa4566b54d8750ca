#include "game/animations/DeckResetAnimation.h"

#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/Card.h"
#include "game/Deck.h"

namespace klondike {

void DeckResetAnimation::StartAnimation(std::vector<Card*> cards, std::function<void()> end) {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    Card& card = *cards[i];
    card.GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    card.GetScene().Tweens().Move(
        card.GetTransform(),
        {Deck::DeckCenter.x, Deck::DeckCenter.y, Deck::DeckCenter.z - Card::Z_STEP * static_cast<float>(i)},
        {.duration = 0.4f, .onComplete = i + 1 == cards.size() ? end : nullptr});
  }
}

}  // namespace klondike
