#include "game/Stock.h"

#include <algorithm>

#include "animation/GameAnimation.h"
#include "engine/core/Transform.h"
#include "game/Card.h"
#include "game/IGameScoreHandler.h"
#include "game/IPlayerMovementHandler.h"
#include "game/ITableSettings.h"
#include "game/PlayerMovement.h"
#include "game/Waste.h"
#include "game/WasteReorganizationParams.h"

namespace klondike {

void Stock::OnBuyCard() {
  if (!stockEnable_ || !Waste::WasteEnable()) return;
  if (CardCount() == 0) {
    ReplenishStock();
    return;
  }
  const DrawMode drawMode = settings_ ? settings_->GetSavedDrawMode() : DrawMode::ONE;
  std::vector<Card*> cards = GetTopCards(static_cast<int>(drawMode));

  if (playerMovementHandler_) {
    playerMovementHandler_->SaveMovement(PlayerMovement(cards, this, waste_, PlayerMovementType::STOCK, false));
  }

  WasteReorganizationParams params;
  params.RightHandedMode = RightHandedMode();
  params.WastePosition = waste_->GetTransform().Position();
  params.TotalInputCards = static_cast<int>(cards.size());
  params.MovingWasteCards = waste_->GetReorganizingCards(params.TotalInputCards, true);
  auto self = WeakSelf<Stock>();
  params.AnimationEndAction = [self] {
    if (auto stock = self.lock(); stock && stock->cardMoveAnimationEndAction_) stock->cardMoveAnimationEndAction_();
  };
  gameAnimation_->RevealStockCards(std::move(params), *waste_, cards, drawMode);

  if (cardBoughtAction_) cardBoughtAction_();
}

void Stock::ReplenishStock() {
  if (AreThereDettachedCards() || !stockEnable_) return;
  if (waste_->CardCount() == 0) return;
  const std::vector<Card*> cards = waste_->GetAllAttachedCards();

  if (playerMovementHandler_) {
    playerMovementHandler_->SaveMovement(PlayerMovement(cards, waste_, this, PlayerMovementType::REPLENISH, false));
  }
  auto self = WeakSelf<Stock>();
  gameAnimation_->Replenish(cards, *waste_, *this, [self] {
    if (auto stock = self.lock(); stock && stock->cardMoveAnimationEndAction_) stock->cardMoveAnimationEndAction_();
  });
  const DrawMode drawMode = settings_ ? settings_->GetSavedDrawMode() : DrawMode::ONE;
  if (gameScoreHandler_) gameScoreHandler_->OnReplenishStock(drawMode);
  if (replenishAction_) replenishAction_();
}

}  // namespace klondike
