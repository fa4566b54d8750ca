#include "animation/MagicWandAnimation.h"

#include <cassert>

#include "animation/AnimationOrientation.h"
#include "animation/FlipCardAnimation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/Card.h"
#include "game/ICardGlints.h"
#include "game/PlayerMovementType.h"
#include "game/TableSpot.h"

namespace klondike {

void MagicWandAnimation::StartAnimation(MagicWandAnimationParams magicWandParams) {
  params_ = std::move(magicWandParams);
  animatedCard_ = params_.Card;
  assert(animatedCard_ && animatedCard_->GetTableSpot() && params_.TableSpotDestination &&
         "the wand moves a card that lies on a spot to a destination");
  oldTableSpot_ = animatedCard_->GetTableSpot();
  tableSpotDestination_ = params_.TableSpotDestination;
  if (params_.AnimationStartAction) params_.AnimationStartAction();
  HighlightCardPile();
  ElevateCard();
}

void MagicWandAnimation::HighlightCardPile() {
  animatedCard_->OnCardDettach(nullptr);
  std::vector<Card*> cards = oldTableSpot_->GetAllAttachedCards();
  for (auto it = cards.rbegin(); it != cards.rend() && *it != animatedCard_; ++it) (*it)->OnCardDettach(nullptr);
}

// Every step's tween lives on the card, which the deck keeps for the scene's
// whole life: the show ends quietly only with the scene.
void MagicWandAnimation::ElevateCard() {
  engine::Transform& card = animatedCard_->GetTransform();
  animatedCard_->GetScene().Tweens().Move(
      card, card.Position() + glm::vec3(0.0f, ELEVATION, 0.0f),
      {.duration = ELEVATION_DURATION, .delay = ELEVATION_DELAY, .onComplete = [self = shared_from_this()] {
         self->OnCardElevationAnimationEnd();
       }});
}

void MagicWandAnimation::OnCardElevationAnimationEnd() {
  FlipCardAnimation().RevealCard(
      *animatedCard_, 0.0f, nullptr, [self = shared_from_this()] { self->Shine(); }, AnimationOrientation::RIGHT);
}

void MagicWandAnimation::Shine() {
  engine::GameObject* shine = nullptr;
  if (engine::Transform* layer = lightLayers_.GetAnimatedShinningLayer()) {
    layer->SetPosition(animatedCard_->GetTransform().Position());
    shine = &layer->Owner();
  }
  // A timer: the value is not used.
  animatedCard_->GetScene().Tweens().Float(
      &animatedCard_->Owner(), 0.0f, 10.0f, [](float) {},
      {.duration = SHINE_DURATION,
       .onComplete = [self = shared_from_this(),
                      shineObject = shine ? shine->Handle() : std::weak_ptr<engine::GameObject>()] {
         if (auto object = shineObject.lock()) {
           if (auto* animator = object->GetComponent<engine::Animator>()) {
             animator->SetTrigger(TRIGGER_HIDE_CARD_SHINNING);
           }
         }
         self->SendCard();
       }});
}

void MagicWandAnimation::SendCard() {
  tableSpotDestination_->SendCardToMe(*animatedCard_, PlayerMovementType::MAGIC_WAND, oldTableSpot_, SEND_DELAY,
                                      [self = shared_from_this()] {
                                        self->oldTableSpot_->ReattachAllCards();
                                        if (self->params_.AnimationEndAction) self->params_.AnimationEndAction();
                                      });
}

}  // namespace klondike
