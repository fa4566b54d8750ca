// The stock: the undealt cards, face down, stacked straight. A touch draws one
// or three cards onto the waste; on an empty stock it turns the whole waste back
// (a replenish). Input calls OnBuyCard; the match handler sets the callbacks.
#pragma once

#include "game/MovableSpot.h"

namespace klondike {

class Waste;

class Stock : public MovableSpot {
 public:
  // False while a draw is being animated.
  static bool StockEnable() { return stockEnable_; }
  static void SetStockEnable(bool enable) { stockEnable_ = enable; }

  void SetWaste(Waste* waste) { waste_ = waste; }
  Waste* GetWaste() const { return waste_; }

  // Draws, or replenishes when the stock is empty. Ignored while a draw or a
  // fan shift is running.
  void OnBuyCard();
  void AddCardOnStock(Card& card) { AttachCard(card, true); }

  void SetOnCardBoughtAction(Action action) { cardBoughtAction_ = std::move(action); }
  void SetCardMoveAnimationEndAction(Action action) { cardMoveAnimationEndAction_ = std::move(action); }
  void SetReplenishAction(Action action) { replenishAction_ = std::move(action); }

 private:
  void ReplenishStock();

  static inline bool stockEnable_ = true;
  Waste* waste_ = nullptr;
  Action cardBoughtAction_;
  Action cardMoveAnimationEndAction_;
  Action replenishAction_;
};

}  // namespace klondike
