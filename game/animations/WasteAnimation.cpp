#include "game/animations/WasteAnimation.h"

#include "animation/AnimationParams.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/Card.h"
#include "game/Waste.h"

namespace klondike {

void WasteAnimation::ReorganizeCards(WasteReorganizationParams params) {
  if (params.MovingWasteCards.empty()) {
    if (params.AnimationEndAction) params.AnimationEndAction();
    return;
  }
  const float spacing = params.RightHandedMode ? -Waste::WASTE_CARD_SPACEMENT : Waste::WASTE_CARD_SPACEMENT;
  const float sign = params.TotalInputCards != 0 ? 1.0f : -1.0f;
  const bool singleCard = params.TotalInputCards == 1 || params.totalOutputCards == 1;
  const float wasteX = params.WastePosition.x;
  int r = static_cast<int>(params.MovingWasteCards.size());
  for (Card* card : params.MovingWasteCards) {
    const glm::vec3 p = card->GetTransform().Position();
    const float step = singleCard ? spacing : spacing * static_cast<float>(r);
    float x = p.x - sign * step;
    // Held on the fan's side of the waste.
    if (params.RightHandedMode && x > wasteX) x = wasteX;
    if (!params.RightHandedMode && x < wasteX) x = wasteX;
    card->GetScene().Tweens().Move(card->GetTransform(), {x, p.y, p.z},
                                   {.duration = AnimationParams::ANIMATION_DURATION,
                                    .onComplete = r == 1 ? params.AnimationEndAction : nullptr});
    --r;
  }
}

}  // namespace klondike
