#include "animation/TipAnimation.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/Card.h"
#include "game/CardHighlighter.h"
#include "game/TableSpot.h"

namespace klondike {

void TipAnimation::StartAnimation(std::vector<Card*> possibleCardsToMove, TableSpot& newTableSpot,
                                  Action animationStartAction, Action animationEndAction) {
  assert(!possibleCardsToMove.empty() && "a tip shows at least one card");
  totalPossibleCardsToMove_ = static_cast<int>(possibleCardsToMove.size());
  CreateFakeCards(possibleCardsToMove);
  if (animationStartAction) animationStartAction();

  // The real cards stay where they are, drawn above the dimming layer.
  for (Card* card : possibleCardsToMove) card->OnCardDettach(nullptr);
  realCards_ = std::move(possibleCardsToMove);
  animationEndAction_ = std::move(animationEndAction);

  // The base's ghost carries the others. The tweens live on it, so a ghost
  // destroyed early (the scene cleared) ends the tip quietly.
  Card& base = *fakeCards_.back();
  base.GetScene().Tweens().Move(
      base.GetTransform(), newTableSpot.GetAttachingCardPosition(),
      {.duration = GLIDE_DURATION, .delay = GLIDE_DELAY, .onComplete = [self = shared_from_this()] { self->Rest(); }});
}

void TipAnimation::Rest() {
  Card& base = *fakeCards_.back();
  // A timer: the value is not used.
  base.GetScene().Tweens().Float(
      &base.Owner(), 0.0f, 10.0f, [](float) {},
      {.duration = REST_DURATION, .onComplete = [self = shared_from_this()] { self->Vanish(); }});
}

void TipAnimation::Vanish() {
  HideCards();
  if (animationEndAction_) animationEndAction_();
  for (std::size_t i = 0; i < realCards_.size(); ++i) {
    realCards_[i]->OnCardAttach(nullptr, Card::NO_ORDER);
    fakeCards_[i]->SelfDestroy();
  }
}

void TipAnimation::CreateFakeCards(const std::vector<Card*>& cards) {
  const int n = totalPossibleCardsToMove_;
  fakeCards_.clear();
  for (int i = 0; i < n; ++i) {
    Card& clone = cards[static_cast<std::size_t>(i)]->Clone();
    const int raise = n - 1 - i;
    clone.SetOrder(clone.Order() + raise);
    clone.FlipUp();
    clone.SetBackAlpha(0.0f);
    clone.SetFaceAlpha(1.0f);
    clone.SetOrder(clone.Order() + raise);
    if (i >= 1) fakeCards_.back()->GetTransform().SetParent(&clone.GetTransform(), true);
    fakeCards_.push_back(&clone);
    HighlightCard(clone);
  }
}

void TipAnimation::HighlightCard(Card& fakeCard) {
  CardHighlighter& highlighter = fakeCard.CreateHighlighter();
  highlighter.SetOrder(fakeCard.Order() + 1);
  cardHighlightAnimation_.StartAnimation(highlighter);
}

void TipAnimation::HideCards() {
  for (Card* fake : fakeCards_) {
    if (auto* highlighter = fake->Owner().GetComponent<CardHighlighter>()) {
      cardHighlightAnimation_.HideCardAndHighlighter(*highlighter);
    }
  }
}

}  // namespace klondike
