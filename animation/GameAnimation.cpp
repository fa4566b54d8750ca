#include "animation/GameAnimation.h"

#include <memory>

#include "animation/AnimationParams.h"
#include "animation/FlipCardAnimation.h"
#include "animation/ICardGlints.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/Card.h"
#include "game/ISoundEffects.h"
#include "game/Pile.h"
#include "game/Stock.h"
#include "game/Waste.h"
#include "game/animations/CardsDistributionAnimation.h"
#include "game/animations/CardsShuffleAnimation.h"
#include "game/animations/DeckResetAnimation.h"
#include "game/animations/PrepareCardsToBeShuffledAnimation.h"
#include "game/animations/StockAnimation.h"
#include "game/animations/WasteAnimation.h"

namespace klondike {

namespace {

constexpr float kSelectorPulseAlpha = 0.5f;
constexpr float kSelectorPulseSeconds = 0.7f;
constexpr float kCoachMarkShownAlpha = 0.8f;
constexpr float kStockTipSeconds = 1.6f;

}  // namespace

void GameAnimation::PlayFlippingCard() const {
  if (sounds_) sounds_->PlayFlippingCard();
}

void GameAnimation::PlayReplenish() const {
  if (sounds_) sounds_->PlayReplenish();
}

// --- cards ---

void GameAnimation::MoveCardTo(Card& card, glm::vec3 destination, float delay, Action onStart, Action onComplete) {
  GetScene().Tweens().Move(card.GetTransform(), destination,
                           {.duration = AnimationParams::ANIMATION_DURATION,
                            .delay = delay,
                            .onStart = std::move(onStart),
                            .onComplete = std::move(onComplete)});
}

void GameAnimation::RevealCard(Card& card, Action onComplete) {
  PlayFlippingCard();
  FlipCardAnimation().RevealCard(card, 0.0f, nullptr, std::move(onComplete), AnimationOrientation::RIGHT);
}

void GameAnimation::HideCard(Card& card, float delay, Action onComplete) {
  FlipCardAnimation().HideCard(card, delay, std::move(onComplete), nullptr, AnimationOrientation::RIGHT);
}

void GameAnimation::RevealTopPileCards(const std::vector<Pile*>& piles, Action onStart, Action onComplete) {
  FlipCardAnimation().RevealAllTopPileCards(piles, std::move(onStart), std::move(onComplete));
}

// --- selector, glint and dimming layer ---

void GameAnimation::ShowTableSpotSelector(glm::vec3 position) {
  if (!tableSpotSelector_) return;
  engine::GameObject& selector = tableSpotSelector_->Owner();
  selector.SetActive(true);
  engine::TweenEngine& tweens = GetScene().Tweens();
  if (!tweens.IsTweening(selector)) {
    engine::SpriteRenderer* sprite = tableSpotSelector_;
    glm::vec4 color = sprite->Color();
    color.a = 0.0f;
    sprite->SetColor(color);
    tweens.Fade(
        selector, [sprite] { return sprite->Color(); }, [sprite](glm::vec4 c) { sprite->SetColor(c); },
        kSelectorPulseAlpha,
        {.duration = kSelectorPulseSeconds, .loops = -1, .loopType = engine::LoopType::Yoyo});
  }
  selector.GetTransform().SetPosition(position);
}

void GameAnimation::HideTableSpotSelector() {
  if (!tableSpotSelector_) return;
  engine::GameObject& selector = tableSpotSelector_->Owner();
  selector.SetActive(false);
  GetScene().Tweens().Kill(selector, true);
}

void GameAnimation::ShowCardGlint(glm::vec3 position) {
  if (!glints_) return;
  if (engine::Transform* glint = glints_->GetAnimatedCardGlintLayer()) glint->SetPosition(position);
}

void GameAnimation::ShowCoachMarkBackground(Action onComplete) {
  if (!coachMarkBackground_) return;
  engine::SpriteRenderer* sprite = coachMarkBackground_;
  sprite->Owner().SetActive(true);
  glm::vec4 to = sprite->Color();
  to.a = kCoachMarkShownAlpha;
  GetScene().Tweens().Color(
      sprite->Owner(), [sprite] { return sprite->Color(); }, [sprite](glm::vec4 c) { sprite->SetColor(c); }, to,
      {.duration = AnimationParams::ANIMATION_DURATION, .onComplete = std::move(onComplete)});
}

void GameAnimation::HideCoachMarkBackground(Action endAction) {
  if (!coachMarkBackground_) return;
  engine::SpriteRenderer* sprite = coachMarkBackground_;
  glm::vec4 to = sprite->Color();
  to.a = 0.0f;
  auto layer = sprite->Owner().Handle();
  GetScene().Tweens().Color(
      sprite->Owner(), [sprite] { return sprite->Color(); }, [sprite](glm::vec4 c) { sprite->SetColor(c); }, to,
      {.duration = AnimationParams::ANIMATION_DURATION, .onComplete = [layer, end = std::move(endAction)] {
         if (auto object = layer.lock()) object->SetActive(false);
         if (end) end();
       }});
}

engine::Routine GameAnimation::ShowStockTip(Stock& stock, Action hideTipAction) {
  ShowCoachMarkBackground(nullptr);
  if (Card* top = stock.GetTopCard()) ShowTableSpotSelector(top->GetTransform().Position());
  co_await engine::WaitForSeconds{kStockTipSeconds};
  HideTableSpotSelector();
  HideCoachMarkBackground(nullptr);
  if (hideTipAction) hideTipAction();
}

// --- stock and waste ---

void GameAnimation::RevealStockCards(WasteReorganizationParams params, Waste& waste, std::vector<Card*> cards,
                                     DrawMode drawMode) {
  Stock::SetStockEnable(false);
  // The caller's end action (it saves the game) waits for both the draw and the
  // fan shift, so that it sees every drawn card face up at its final order.
  struct Pending {
    int left = 2;
    Action end;
    void Done() {
      if (--left == 0 && end) end();
    }
  };
  auto pending = std::make_shared<Pending>();
  pending->end = std::move(params.AnimationEndAction);
  params.AnimationEndAction = [pending] { pending->Done(); };

  StockAnimation().RevealCards(
      std::move(cards), waste, drawMode, [sounds = sounds_] {
        if (sounds) sounds->PlayFlippingCard();
      },
      [pending] {
        Stock::SetStockEnable(true);
        pending->Done();
      });
  ReorganizeWasteCards(std::move(params));
}

void GameAnimation::ReorganizeWasteCards(WasteReorganizationParams params) {
  Waste::SetWasteEnable(false);
  params.AnimationEndAction = [previous = std::move(params.AnimationEndAction)] {
    if (previous) previous();
    Waste::SetWasteEnable(true);
  };
  WasteAnimation().ReorganizeCards(std::move(params));
}

void GameAnimation::Replenish(std::vector<Card*> cards, Waste& waste, Stock& stock, Action endAction) {
  StockAnimation().MoveCardsToOtherSpot(
      std::move(cards), waste, stock, false, [sounds = sounds_] {
        if (sounds) sounds->PlayReplenish();
      }, std::move(endAction));
}

void GameAnimation::UndoCardsBoughtFromStock(std::vector<Card*> cards, Waste& waste, Stock& stock,
                                             Action endAction) {
  StockAnimation().MoveCardsToOtherSpot(
      std::move(cards), waste, stock, false, [sounds = sounds_] {
        if (sounds) sounds->PlayFlippingCard();
      }, std::move(endAction));
}

void GameAnimation::SendCardsBackToWaste(std::vector<Card*> cards, Stock& stock, Waste& waste, Action endAction) {
  StockAnimation().MoveCardsToOtherSpot(
      std::move(cards), stock, waste, true, [sounds = sounds_] {
        if (sounds) sounds->PlayReplenish();
      }, std::move(endAction));
}

// --- the opening show ---

void GameAnimation::PrepareCardsToBeShuffled(std::vector<Card*> cards, Action endAction) {
  PrepareCardsToBeShuffledAnimation().StartAnimation(std::move(cards), std::move(endAction));
}

void GameAnimation::ShuffleCards(std::vector<Card*> cards, Action startAction, Action endAction) {
  CardsShuffleAnimation().StartAnimation(std::move(cards), std::move(startAction), std::move(endAction));
}

void GameAnimation::DistributeCardsOnTable(std::vector<Card*> cards, Stock& stock, std::vector<Pile*> piles,
                                           Action startAction, Action endAction) {
  CardsDistributionAnimation::Start(std::move(cards), stock, std::move(piles), std::move(startAction),
                                    std::move(endAction));
}

void GameAnimation::ResetCards(std::vector<Card*> cards, Action onComplete) {
  DeckResetAnimation().StartAnimation(std::move(cards), std::move(onComplete));
}

}  // namespace klondike
