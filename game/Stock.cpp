#include "game/Stock.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/Card.h"
#include "game/IGameScoreHandler.h"
#include "game/IPlayerMovementHandler.h"
#include "game/ITableMotion.h"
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
  const DrawMode drawMode = settings_->GetSavedDrawMode();
  std::vector<Card*> cards = GetTopCards(static_cast<int>(drawMode));
  playerMovementHandler_->SaveMovement(PlayerMovement(cards, this, waste_, PlayerMovementType::STOCK, false));

  WasteReorganizationParams params;
  params.RightHandedMode = RightHandedMode();
  params.WastePosition = waste_->GetTransform().Position();
  params.TotalInputCards = static_cast<int>(cards.size());
  params.MovingWasteCards = waste_->GetReorganizingCards(params.TotalInputCards, true);
  auto self = WeakSelf<Stock>();
  params.AnimationEndAction = [self] {
    auto stock = self.lock();
    if (!stock) return;
    // The drawn cards were attached face down and have turned up only now: the
    // table may have become finishable with this draw.
    stock->RunMovementDoneAction();
    if (stock->cardMoveAnimationEndAction_) stock->cardMoveAnimationEndAction_();
  };
  // The draw is counted before its motion starts, so that its end action (a
  // save) sees the count even when the motion ends at once.
  if (cardBoughtAction_) cardBoughtAction_();
  tableMotion_->RevealStockCards(std::move(params), *waste_, cards, drawMode);
}

void Stock::ReplenishStock() {
  if (AreThereDettachedCards() || !stockEnable_) return;
  if (waste_->CardCount() == 0) return;
  const std::vector<Card*> cards = waste_->GetAllAttachedCards();
  playerMovementHandler_->SaveMovement(PlayerMovement(cards, waste_, this, PlayerMovementType::REPLENISH, false));
  // Charged and reported before the motion starts, for the same reason as a draw's count.
  gameScoreHandler_->OnReplenishStock(settings_->GetSavedDrawMode());
  if (replenishAction_) replenishAction_();
  auto self = WeakSelf<Stock>();
  tableMotion_->Replenish(cards, *waste_, *this, [self] {
    if (auto stock = self.lock(); stock && stock->cardMoveAnimationEndAction_) stock->cardMoveAnimationEndAction_();
  });
}

}  // namespace klondike
