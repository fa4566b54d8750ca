#include "game/PlayerMovementHandler.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Card.h"
#include "game/CardMoveValidator.h"
#include "game/Deck.h"
#include "game/ISoundEffects.h"
#include "game/ITableMotion.h"
#include "game/LayerName.h"
#include "game/Pile.h"
#include "game/Stock.h"
#include "game/TableSpot.h"
#include "game/TableSpots.h"
#include "game/Waste.h"
#include "game/WasteReorganizationParams.h"
#include "persistence/Preferences.h"

namespace klondike {

namespace {

using Action = std::function<void()>;

// An action that runs `end` once it has itself been called `count` times.
Action JoinOf(int count, Action end) {
  auto left = std::make_shared<int>(count);
  return [left, end = std::move(end)] {
    if (--*left == 0 && end) end();
  };
}

bool IsKnownType(int type) {
  switch (static_cast<PlayerMovementType>(type)) {
    case PlayerMovementType::DRAG_AND_DROP:
    case PlayerMovementType::SINGLE_TAP:
    case PlayerMovementType::TIP:
    case PlayerMovementType::MAGIC_WAND:
    case PlayerMovementType::UNDO:
    case PlayerMovementType::STOCK:
    case PlayerMovementType::REPLENISH:
    case PlayerMovementType::AUTO_COMPLETE:
      return true;
    default:
      return false;
  }
}

// The top `count` cards of the spot, bottom first.
std::vector<Card*> TopCardsBottomFirst(const TableSpot& spot, int count) {
  std::vector<Card*> top = spot.GetTopCards(count);
  std::reverse(top.begin(), top.end());
  return top;
}

}  // namespace

// --- the list ---

void PlayerMovementHandler::SaveMovement(PlayerMovement movement) {
  playerMovements_.push_back(std::move(movement));
  StoreMovements();
}

void PlayerMovementHandler::ClearPlayerMovements() {
  playerMovements_.clear();
  Preferences::ClearPlayerMovements();
}

const PlayerMovement* PlayerMovementHandler::GetLastMovementToUndo() const {
  for (auto it = playerMovements_.rbegin(); it != playerMovements_.rend(); ++it) {
    if (it->playerMovementType != PlayerMovementType::UNDO && it->playerMovementType != PlayerMovementType::TIP) {
      return &*it;
    }
  }
  return nullptr;
}

std::vector<PlayerMovement> PlayerMovementHandler::GetAllMovements(PlayerMovementType type) const {
  std::vector<PlayerMovement> found;
  for (const PlayerMovement& movement : playerMovements_) {
    if (movement.playerMovementType == type) found.push_back(movement);
  }
  return found;
}

Card* PlayerMovementHandler::GetLastMovedCard() const {
  if (playerMovements_.empty()) return nullptr;
  const auto& cards = playerMovements_.back().GetCards();
  return cards.empty() ? nullptr : cards.back();
}

void PlayerMovementHandler::StoreMovements() const {
  std::vector<PlayerMovementData> stored;
  stored.reserve(playerMovements_.size());
  for (const PlayerMovement& movement : playerMovements_) stored.push_back(movement.ToData());
  Preferences::SavePlayerMovements(stored);
}

// --- restoring a stored list ---

std::optional<std::vector<PlayerMovement>> PlayerMovementHandler::GetAllMovementsFromPreferences(
    Deck& deck, TableSpots& tableSpots) {
  return RestoreFromPreferences(deck, tableSpots, true);
}

std::optional<std::vector<PlayerMovement>> PlayerMovementHandler::GetAllMovementsPossibleToUndoFromPreferences(
    Deck& deck, TableSpots& tableSpots) {
  return RestoreFromPreferences(deck, tableSpots, false);
}

std::optional<std::vector<PlayerMovement>> PlayerMovementHandler::RestoreFromPreferences(Deck& deck,
                                                                                         TableSpots& tableSpots,
                                                                                         bool linkTipsAndUndos) {
  playerMovements_.clear();
  std::vector<PlayerMovement> restored;
  for (const PlayerMovementData& data : Preferences::GetPlayerMovements()) {
    if (!IsKnownType(data.playerMovementType)) {
      engine::Log::Warning("PlayerMovementHandler: stored movement of unknown type ", data.playerMovementType,
                           "; the movement list cannot be restored");
      return std::nullopt;
    }
    PlayerMovement movement = PlayerMovement::FromData(data);
    const bool toolUse = movement.playerMovementType == PlayerMovementType::TIP ||
                         movement.playerMovementType == PlayerMovementType::UNDO;
    if (!linkTipsAndUndos && toolUse) {
      restored.push_back(std::move(movement));
      continue;
    }
    if (!movement.carsdName.empty()) {
      std::vector<Card*> cards;
      for (const std::string& name : movement.carsdName) {
        Card* card = deck.FindCardByName(name);
        if (!card) {
          engine::Log::Warning("PlayerMovementHandler: stored card \"", name,
                               "\" does not exist; the movement list cannot be restored");
          return std::nullopt;
        }
        cards.push_back(card);
      }
      movement.SetCards(std::move(cards));
    }
    movement.SetOldTableSpot(tableSpots.GetTableSpotByName(movement.oldTableSpotName));
    movement.SetNewTableSpot(tableSpots.GetTableSpotByName(movement.newTableSpotName));
    restored.push_back(std::move(movement));
  }
  playerMovements_ = restored;
  return restored;
}

// A match stored between a move's entry in the list and the save of the table
// it leaves (a quit while its cards fly flushes both as they stand) lists a
// move that the stored table does not show. It never landed: dropping it gives
// undo the table it expects.
bool PlayerMovementHandler::DropUnlandedLastMovement() {
  const PlayerMovement* last = GetLastMovementToUndo();
  if (!last || last != &playerMovements_.back() || CanPlayBack(*last)) return false;
  playerMovements_.pop_back();
  StoreMovements();
  return true;
}

// --- undo ---

void PlayerMovementHandler::UndoMovement(std::function<void()> undoAnimationEnd) {
  const PlayerMovement* last = GetLastMovementToUndo();
  if (!last) return;
  const std::size_t index = static_cast<std::size_t>(last - playerMovements_.data());
  const PlayerMovement movement = *last;
  playerMovements_.erase(playerMovements_.begin() + static_cast<std::ptrdiff_t>(index));
  // Stored as the undo lands: a match put away while the cards fly back keeps,
  // in the store, the list that fits its stored table (the one before the undo).
  auto self = WeakSelf<PlayerMovementHandler>();
  undoAnimationEnd = [self, end = std::move(undoAnimationEnd)] {
    if (auto handler = self.lock()) handler->StoreMovements();
    if (end) end();
  };

  if (!CanPlayBack(movement)) {
    engine::Log::Warning("PlayerMovementHandler: the table no longer holds what movement ",
                         static_cast<int>(movement.playerMovementType), " left; it is dropped without moving cards");
    if (undoAnimationEnd) undoAnimationEnd();
    return;
  }
  switch (movement.playerMovementType) {
    case PlayerMovementType::DRAG_AND_DROP:
    case PlayerMovementType::SINGLE_TAP:
      UndoCardMove(movement, std::move(undoAnimationEnd));
      break;
    case PlayerMovementType::AUTO_COMPLETE:
      // Auto-complete may take a card from under another; it comes back only
      // where it lies by the rules (the waste, or a pile whose top it fits),
      // otherwise it stays home. Either way the completion runs.
      if (CanReturnAutoCompletedCard(movement)) {
        UndoCardMove(movement, std::move(undoAnimationEnd));
      } else if (undoAnimationEnd) {
        undoAnimationEnd();
      }
      break;
    case PlayerMovementType::MAGIC_WAND:
      UndoMagicWand(movement, std::move(undoAnimationEnd));
      break;
    case PlayerMovementType::STOCK:
      UndoStockDraw(movement, std::move(undoAnimationEnd));
      break;
    case PlayerMovementType::REPLENISH:
      UndoReplenish(movement, std::move(undoAnimationEnd));
      break;
    default:
      if (undoAnimationEnd) undoAnimationEnd();
      break;
  }
}

// A move that turned up the card it uncovered turns it down again on undo: play
// leaves that card on face-down ones (or on nothing), so a list that says it
// lies on a face-up card is damaged, and its undo would hide a card under a
// face-up one. (It may still lie face down: a match left while it turned.)
bool PlayerMovementHandler::CanHideUncoveredCard(const PlayerMovement& movement) const {
  const auto* pile = dynamic_cast<const Pile*>(movement.GetOldTableSpot());
  if (!movement.needsFlip || !pile) return true;
  const std::vector<Card*> top = pile->GetTopCards(2);
  return top.size() < 2 || !top.back()->IsFacedUp();
}

bool PlayerMovementHandler::CanPlayBack(const PlayerMovement& movement) const {
  const std::vector<Card*>& cards = movement.GetCards();
  TableSpot* oldSpot = movement.GetOldTableSpot();
  TableSpot* newSpot = movement.GetNewTableSpot();
  if (cards.empty() || !oldSpot || !newSpot || oldSpot == newSpot) return false;
  if (std::find(cards.begin(), cards.end(), nullptr) != cards.end()) return false;
  const int count = static_cast<int>(cards.size());

  switch (movement.playerMovementType) {
    case PlayerMovementType::DRAG_AND_DROP:
    case PlayerMovementType::SINGLE_TAP:
      // A finger never takes a card from the stock nor lays one on the stock or the waste.
      if (dynamic_cast<Stock*>(oldSpot) || dynamic_cast<Stock*>(newSpot) || dynamic_cast<Waste*>(newSpot)) {
        return false;
      }
      [[fallthrough]];
    case PlayerMovementType::AUTO_COMPLETE:
      return newSpot->CardCount() >= count && TopCardsBottomFirst(*newSpot, count) == cards &&
             CanHideUncoveredCard(movement);
    case PlayerMovementType::MAGIC_WAND:
      return count == 1 && dynamic_cast<Pile*>(oldSpot) && newSpot->GetTopCard() == cards.front() &&
             movement.oldCardOrder >= 0 && movement.oldCardOrder <= oldSpot->CardCount();
    case PlayerMovementType::STOCK:
      // Drawn cards are listed stock top first, which is the waste's bottom first.
      return dynamic_cast<Stock*>(oldSpot) && dynamic_cast<Waste*>(newSpot) && newSpot->CardCount() >= count &&
             TopCardsBottomFirst(*newSpot, count) == cards;
    case PlayerMovementType::REPLENISH: {
      if (!dynamic_cast<Waste*>(oldSpot) || !dynamic_cast<Stock*>(newSpot)) return false;
      std::vector<Card*> onStock = newSpot->GetAllAttachedCards();
      std::reverse(onStock.begin(), onStock.end());
      return onStock == cards;
    }
    default:
      return false;
  }
}

bool PlayerMovementHandler::CanReturnAutoCompletedCard(const PlayerMovement& movement) const {
  if (movement.GetCards().size() != 1) return false;
  const Card& card = *movement.GetCards().front();
  TableSpot* oldSpot = movement.GetOldTableSpot();
  if (dynamic_cast<Waste*>(oldSpot)) return true;
  return dynamic_cast<Pile*>(oldSpot) &&
         CardMoveValidator().IsValidMove(card, oldSpot, PlayerMovementType::DRAG_AND_DROP);
}

void PlayerMovementHandler::UndoCardMove(const PlayerMovement& movement, Action end) {
  const std::vector<Card*>& cards = movement.GetCards();
  Card& first = *cards.front();
  // The moved stack flies as one: the cards above hang under its bottom card.
  first.ApplySortingLayer(LayerName::DETTACHED_CARD);
  for (std::size_t i = 1; i < cards.size(); ++i) cards[i]->OnCardDettach(&first.GetTransform());

  auto oldSpot = movement.GetOldTableSpot()->WeakSelf<TableSpot>();
  auto newSpot = movement.GetNewTableSpot()->WeakSelf<TableSpot>();
  auto card = first.WeakSelf<Card>();
  Action returnStep = [oldSpot, newSpot, card, end] {
    auto origin = oldSpot.lock();
    auto destination = newSpot.lock();
    auto flying = card.lock();
    if (!origin || !flying) {
      if (end) end();
      return;
    }
    origin->SendCardToMe(*flying, PlayerMovementType::UNDO, destination.get(), 0.0f, end);
  };

  auto* pile = dynamic_cast<Pile*>(movement.GetOldTableSpot());
  Card* uncovered = pile ? pile->GetTopCard() : nullptr;
  if (movement.needsFlip && uncovered) {
    tableMotion_->HideCard(*uncovered, 0.0f, std::move(returnStep));
    return;
  }
  returnStep();
}

void PlayerMovementHandler::UndoMagicWand(const PlayerMovement& movement, Action end) {
  auto& pile = static_cast<Pile&>(*movement.GetOldTableSpot());
  Card* magicCard = movement.GetCards().front();

  std::vector<Card*> sequence = pile.GetAllAttachedCards();
  pile.DetachCards(sequence);
  sequence.insert(sequence.begin() + movement.oldCardOrder, magicCard);

  // Every move and the turn of the magic card must end before `end`.
  Action done = JoinOf(static_cast<int>(sequence.size()) + 1, std::move(end));
  int faceUp = 0;
  int faceDown = 0;
  ISoundEffects* soundEffects = sounds_;
  for (std::size_t i = 0; i < sequence.size(); ++i) {
    Card* card = sequence[i];
    const glm::vec3 destination = pile.GetCardPosition(static_cast<int>(i), faceUp, faceDown);
    if (card == magicCard || !card->IsFacedUp()) {
      ++faceDown;
    } else {
      ++faceUp;
    }
    tableMotion_->MoveCardTo(*card, destination, 0.0f, [soundEffects] { soundEffects->PlayMovingCard(); }, done);
    pile.AttachCard(*card, true);
  }
  tableMotion_->HideCard(*magicCard, 0.0f, done);
}

void PlayerMovementHandler::UndoStockDraw(const PlayerMovement& movement, Action end) {
  const std::vector<Card*>& cards = movement.GetCards();
  auto& stock = static_cast<Stock&>(*movement.GetOldTableSpot());
  auto& waste = static_cast<Waste&>(*movement.GetNewTableSpot());
  const int count = static_cast<int>(cards.size());
  waste.DetachCards(cards);

  // Listed stock top first, they land in reverse: the stock gets its old order back.
  // The cards' return and the fan's spread both end before `end`, which runs once.
  Action done = JoinOf(2, std::move(end));
  tableMotion_->UndoCardsBoughtFromStock(cards, waste, stock, done);
  WasteReorganizationParams params;
  params.RightHandedMode = waste.RightHandedMode();
  params.WastePosition = waste.GetTransform().Position();
  params.totalOutputCards = count;
  params.MovingWasteCards = waste.GetReorganizingCards(count, false);
  params.AnimationEndAction = done;
  tableMotion_->ReorganizeWasteCards(std::move(params));
}

void PlayerMovementHandler::UndoReplenish(const PlayerMovement& movement, Action end) {
  auto& waste = static_cast<Waste&>(*movement.GetOldTableSpot());
  auto& stock = static_cast<Stock&>(*movement.GetNewTableSpot());
  std::vector<Card*> cards = stock.GetAllAttachedCards();
  // Landing in reverse again restores the waste's order.
  tableMotion_->SendCardsBackToWaste(std::move(cards), stock, waste, std::move(end));
}

}  // namespace klondike
