#include "animation/FigureOfCardsAnimation.h"

#include <algorithm>
#include <functional>

#include "animation/WorldPoint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/Card.h"
#include "game/LayerName.h"

namespace klondike {

FigureOfCardsAnimation::FigureOfCardsAnimation() : FigureOfCardsAnimation(Settings{}) {}

void FigureOfCardsAnimation::Awake() {
  if (const engine::Camera* camera = engine::Camera::Main()) {
    glm::vec3 p = GetTransform().Position();
    p.x = camera->GetTransform().Position().x;
    GetTransform().SetPosition(p);
  }
  baseWorldPoints_ = Owner().GetComponentsInChildren<WorldPoint>();
}

void FigureOfCardsAnimation::StartConstructionAnimation(std::vector<Card*> cards) {
  std::stable_sort(cards.begin(), cards.end(),
                   [](const Card* a, const Card* b) { return a->Value() > b->Value(); });
  const std::size_t placed = std::min(baseWorldPoints_.size(), cards.size());
  const std::vector<Card*> cardsLeft(cards.begin() + static_cast<std::ptrdiff_t>(placed), cards.end());
  engine::TweenEngine& tweens = GetScene().Tweens();
  const std::weak_ptr<FigureOfCardsAnimation> self = WeakSelf<FigureOfCardsAnimation>();
  float delay = 0.0f;
  for (std::size_t i = 0; i < placed; ++i) {
    Card* card = cards[i];
    engine::Transform& point = baseWorldPoints_[i]->GetTransform();
    std::weak_ptr<engine::GameObject> pointObject = point.Owner().Handle();
    std::function<void()> arrived;
    if (i + 1 == placed) {
      arrived = [self, cardsLeft] {
        if (auto figure = self.lock()) figure->OnConstructionComplete(cardsLeft);
      };
    }
    tweens.Move(card->GetTransform(), point.Position(),
                {.duration = settings_.cardMovementDuration, .delay = delay, .id = ids_.Next(),
                 .onComplete = std::move(arrived)});
    const int order = static_cast<int>(i);
    tweens.Rotate(card->GetTransform(), point.EulerAngles(),
                  {.duration = settings_.cardMovementDuration,
                   .delay = delay,
                   .id = ids_.Next(),
                   .onStart =
                       [card, order] {
                         card->SetSortingOrder(order);
                         // A card in flight is drawn over those still lying on the foundations.
                         card->ApplySortingLayer(LayerName::DETTACHED_CARD);
                       },
                   .onComplete =
                       [card, pointObject] {
                         if (auto target = pointObject.lock()) card->GetTransform().SetParent(&target->GetTransform(), true);
                       }});
    delay += settings_.cardMovementDelay;
  }
}

void FigureOfCardsAnimation::OnConstructionComplete(std::vector<Card*>) {}

}  // namespace klondike
