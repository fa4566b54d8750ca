// The table's animation facade: the one place through which the table asks
// for card motion, with tweens. It is the table's motion (ITableMotion, which
// the spots, the stock, the waste and undo call) and the match's shows
// (IMatchAnimation, which the match handler calls): the opening show, the tips,
// the magic wand, the dimming layer and the glints. The table builder makes it
// under the table's root when a caller asks for it
// (TableServices{.makeTableMotion = GameAnimation::AddToTable}) and hands it to
// every part of the table; the match's shows are GameAnimation::Of(table).
// Every operation starts tweens and returns at once; the caller continues in
// the completion it passed.
//
// Index: card moves and flips; selector, glint and dimming layer; tips and the
// magic wand (TipAnimation, MagicWandAnimation); stock and waste motion
// (forwarded to StockAnimation / WasteAnimation); the opening show (forwarded
// to the four deal animations).
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/IMatchAnimation.h"
#include "game/ITableMotion.h"
#include "game/WasteReorganizationParams.h"
#include "persistence/DrawMode.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace klondike {

class Card;
class ICardGlints;
class ISoundEffects;
class Pile;
class Stock;
class TableSpot;
class Waste;
struct Table;
struct TableServices;

class GameAnimation : public engine::Component, public ITableMotion, public IMatchAnimation {
 public:
  using Action = std::function<void()>;

  // A "GameAnimation" object under the table with the facade, then its
  // drop-target marker and its dimming layer (both inactive, transparent); it
  // plays the sounds and shows the glints of the services. A TableMotionMaker.
  static GameAnimation& AddToTable(engine::Transform& table, const TableServices& services);
  // The facade of a table built with it.
  static GameAnimation& Of(const Table& table);

  engine::SpriteRenderer* TableSpotSelector() const { return tableSpotSelector_; }
  engine::SpriteRenderer* CoachMarkBackground() const { return coachMarkBackground_; }

  // --- cards ---
  // 0.2 s move of the card's world position after the delay.
  void MoveCardTo(Card& card, glm::vec3 destination, float delay, Action onStart, Action onComplete) override;
  // Flipping sound, then a flip face up to the right.
  void RevealCard(Card& card, Action onComplete) override;
  // A flip face down to the right after the delay, silent.
  void HideCard(Card& card, float delay, Action onComplete) override;
  // The pile tops, one after another (every pile must have a top card).
  void RevealTopPileCards(std::vector<Pile*> piles, Action onStart, Action onComplete) override;

  // --- selector, glint and dimming layer ---
  // Shows the drop-target marker there, pulsing; a pulsing marker only moves.
  void ShowTableSpotSelector(glm::vec3 position) override;
  void HideTableSpotSelector() override;
  void ShowCardGlint(glm::vec3 position) override;
  void ShowCoachMarkBackground(Action onComplete);
  // The end action may be absent.
  void HideCoachMarkBackground(Action endAction);

  // --- tips and the magic wand, under the dimming layer ---
  // Ghosts of the cards (top card first, at least one) glide to the
  // destination and vanish; the end action runs once the layer has faded out.
  void ShowCardTip(std::vector<Card*> cards, TableSpot& destination, Action endAction) override;
  // Marks the stock's top card for 1.6 s (a routine on this component); the
  // stock must hold a card.
  void ShowStockTip(Stock& stock, Action hideTipAction) override;
  // The card (on a spot) rises, turns up, shines and is sent to the
  // destination as a MAGIC_WAND move; the end action runs once the layer has
  // faded out after the move was recorded.
  void ShowMagicWand(Card& card, TableSpot& destination, Action endAction) override;

  // --- stock and waste ---
  // Draws the cards onto the waste and shifts the fan. The params' end action
  // runs once, when both the draw and the shift have ended.
  void RevealStockCards(WasteReorganizationParams params, Waste& waste, std::vector<Card*> cards,
                        DrawMode drawMode) override;
  void ReorganizeWasteCards(WasteReorganizationParams params) override;
  void Replenish(std::vector<Card*> cards, Waste& waste, Stock& stock, Action endAction) override;
  void UndoCardsBoughtFromStock(std::vector<Card*> cards, Waste& waste, Stock& stock, Action endAction) override;
  void SendCardsBackToWaste(std::vector<Card*> cards, Stock& stock, Waste& waste, Action endAction) override;
  // The stock and the waste are free again: the draw or fan shift that held
  // them was cut short with the cards' tweens.
  void OnCardsStopped() override;

  // --- the opening show ---
  void PrepareCardsToBeShuffled(std::vector<Card*> cards, Action endAction) override;
  void ShuffleCards(std::vector<Card*> cards, Action startAction, Action endAction) override;
  void DistributeCardsOnTable(std::vector<Card*> cards, Stock& stock, std::vector<Pile*> piles, Action startAction,
                              Action endAction) override;
  void ResetCards(std::vector<Card*> cards, Action onComplete);

 private:
  engine::Routine StockTip(Stock& stock, Action hideTipAction);
  // The frame of a tip or a wand: the dimming layer in at the start; out at
  // the end, then the caller's end action.
  Action DimmingLayerIn();
  Action DimmingLayerOut(Action endAction);

  engine::SpriteRenderer* tableSpotSelector_ = nullptr;
  engine::SpriteRenderer* coachMarkBackground_ = nullptr;
  ISoundEffects* sounds_ = nullptr;
  ICardGlints* glints_ = nullptr;
};

}  // namespace klondike
