#include "animation/GameAnimation.h"

#include <cassert>
#include <memory>

#include "animation/AnimationParams.h"
#include "animation/FlipCardAnimation.h"
#include "animation/MagicWandAnimation.h"
#include "animation/TipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/Card.h"
#include "game/ICardGlints.h"
#include "game/ISoundEffects.h"
#include "game/LayerName.h"
#include "game/Pile.h"
#include "game/Stock.h"
#include "game/TableBuilder.h"
#include "game/TablePicture.h"
#include "game/TableServices.h"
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
constexpr const char* kSelectorPath = "Sprites/Table/drop_target";
constexpr const char* kDimPath = "Sprites/Table/tip_dim";

}  // namespace

GameAnimation& GameAnimation::AddToTable(engine::Transform& table, const TableServices& services) {
  engine::Scene& scene = table.Owner().GetScene();
  engine::GameObject& object = scene.CreateObject("GameAnimation", &table);
  GameAnimation& animation = object.AddComponent<GameAnimation>();
  animation.sounds_ = services.soundEffects;
  animation.glints_ = services.cardGlints;
  engine::Transform* parent = &table;

  // The marker picture is a card with a 14 pixel glow around it.
  auto& selector = TablePicture::Add(scene, parent, "TableSpotSelector", kSelectorPath,
                                     LayerName::TABLE_SPOT_SELECTOR, 268.0f / 240.0f);
  selector.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
  selector.Owner().SetActive(false);
  animation.tableSpotSelector_ = &selector;

  // The dimming layer covers the whole view of the flat camera and more.
  auto& dim =
      TablePicture::Add(scene, parent, "CoachMarkBackground", kDimPath, LayerName::COACH_MARK_BACKGROUND, 1.0f);
  if (const auto& sprite = dim.GetSprite()) {
    const glm::vec2 size = sprite->WorldSize();
    dim.GetTransform().SetLocalScale({40.0f / size.x, 60.0f / size.y, 1.0f});
  }
  dim.GetTransform().SetLocalPosition({0.0f, -2.0f, 0.0f});
  dim.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
  dim.Owner().SetActive(false);
  animation.coachMarkBackground_ = &dim;
  return animation;
}

GameAnimation& GameAnimation::Of(const Table& table) {
  GameAnimation* animation = table.root->GetComponentInChildren<GameAnimation>();
  assert(animation && "the table was built without GameAnimation::AddToTable");
  return *animation;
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
  sounds_->PlayFlippingCard();
  FlipCardAnimation().RevealCard(card, 0.0f, nullptr, std::move(onComplete), AnimationOrientation::RIGHT);
}

void GameAnimation::HideCard(Card& card, float delay, Action onComplete) {
  FlipCardAnimation().HideCard(card, delay, std::move(onComplete), nullptr, AnimationOrientation::RIGHT);
}

void GameAnimation::RevealTopPileCards(std::vector<Pile*> piles, Action onStart, Action onComplete) {
  FlipCardAnimation().RevealAllTopPileCards(piles, std::move(onStart), std::move(onComplete));
}

// --- selector, glint and dimming layer ---

void GameAnimation::ShowTableSpotSelector(glm::vec3 position) {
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
  engine::GameObject& selector = tableSpotSelector_->Owner();
  selector.SetActive(false);
  GetScene().Tweens().Kill(selector, true);
}

void GameAnimation::ShowCardGlint(glm::vec3 position) {
  if (engine::Transform* glint = glints_->GetAnimatedCardGlintLayer()) glint->SetPosition(position);
}

void GameAnimation::ShowCoachMarkBackground(Action onComplete) {
  engine::SpriteRenderer* sprite = coachMarkBackground_;
  sprite->Owner().SetActive(true);
  glm::vec4 to = sprite->Color();
  to.a = kCoachMarkShownAlpha;
  GetScene().Tweens().Color(
      sprite->Owner(), [sprite] { return sprite->Color(); }, [sprite](glm::vec4 c) { sprite->SetColor(c); }, to,
      {.duration = AnimationParams::ANIMATION_DURATION, .onComplete = std::move(onComplete)});
}

void GameAnimation::HideCoachMarkBackground(Action endAction) {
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

// --- tips and the magic wand ---

GameAnimation::Action GameAnimation::DimmingLayerIn() {
  return [self = WeakSelf<GameAnimation>()] {
    if (auto facade = self.lock()) facade->ShowCoachMarkBackground(nullptr);
  };
}

GameAnimation::Action GameAnimation::DimmingLayerOut(Action endAction) {
  return [self = WeakSelf<GameAnimation>(), end = std::move(endAction)] {
    if (auto facade = self.lock()) facade->HideCoachMarkBackground(end);
  };
}

void GameAnimation::ShowCardTip(std::vector<Card*> cards, TableSpot& destination, Action endAction) {
  std::make_shared<TipAnimation>()->StartAnimation(std::move(cards), destination, DimmingLayerIn(),
                                                   DimmingLayerOut(std::move(endAction)));
}

void GameAnimation::ShowStockTip(Stock& stock, Action hideTipAction) {
  StartRoutine(StockTip(stock, std::move(hideTipAction)));
}

engine::Routine GameAnimation::StockTip(Stock& stock, Action hideTipAction) {
  ShowCoachMarkBackground(nullptr);
  if (Card* top = stock.GetTopCard()) ShowTableSpotSelector(top->GetTransform().Position());
  co_await engine::WaitForSeconds{kStockTipSeconds};
  HideTableSpotSelector();
  HideCoachMarkBackground(nullptr);
  if (hideTipAction) hideTipAction();
}

void GameAnimation::ShowMagicWand(Card& card, TableSpot& destination, Action endAction) {
  std::make_shared<MagicWandAnimation>(*glints_)->StartAnimation(
      {.Card = &card,
       .TableSpotDestination = &destination,
       .AnimationStartAction = DimmingLayerIn(),
       .AnimationEndAction = DimmingLayerOut(std::move(endAction))});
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
      std::move(cards), waste, drawMode, [sounds = sounds_] { sounds->PlayFlippingCard(); },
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
  StockAnimation().SendCardsBackToStock(
      std::move(cards), waste, stock, [sounds = sounds_] { sounds->PlayReplenish(); }, std::move(endAction));
}

void GameAnimation::UndoCardsBoughtFromStock(std::vector<Card*> cards, Waste& waste, Stock& stock,
                                             Action endAction) {
  StockAnimation().SendCardsBackToStock(
      std::move(cards), waste, stock, [sounds = sounds_] { sounds->PlayFlippingCard(); }, std::move(endAction));
}

void GameAnimation::SendCardsBackToWaste(std::vector<Card*> cards, Stock& stock, Waste& waste, Action endAction) {
  StockAnimation().SendCardsBackToWaste(
      std::move(cards), stock, waste, [sounds = sounds_] { sounds->PlayReplenish(); }, std::move(endAction));
}

void GameAnimation::OnCardsStopped() {
  Stock::SetStockEnable(true);
  Waste::SetWasteEnable(true);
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
