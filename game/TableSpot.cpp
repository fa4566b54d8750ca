#include "game/TableSpot.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider.h"
#include "game/Card.h"
#include "game/Deck.h"
#include "game/IGameScoreHandler.h"
#include "game/IPlayerMovementHandler.h"
#include "game/ISoundEffects.h"
#include "game/ITableMotion.h"
#include "game/ITableSettings.h"
#include "game/PlayerMovement.h"

namespace klondike {

bool TableSpot::RightHandedMode() const { return settings_->RightHandedMode(); }

// --- layout ---

glm::vec3 TableSpot::GetCardPosition(int order) const {
  glm::vec3 p = GetTransform().Position();
  p.z -= Card::Z_STEP * static_cast<float>(order);
  return p;
}

glm::vec3 TableSpot::GetAttachingCardPosition() const { return GetCardPosition(CardCount()); }

glm::vec3 TableSpot::GetNextAttachmentPosition(const Card&, const CardData&, int) const {
  return GetAttachingCardPosition();
}

glm::vec2 TableSpot::GetColliderSize() const { return deck_->CardColliderSize; }

glm::vec2 TableSpot::GetColliderCenter() const { return glm::vec2(0.0f); }

void TableSpot::Start() {
  auto& box = Owner().AddComponent<engine::BoxCollider>();
  box.SetSize(glm::vec3(GetColliderSize(), 0.0f));
  box.SetCenter(glm::vec3(GetColliderCenter(), 0.0f));
  box.SetIsTrigger(true);
}

// --- cards ---

void TableSpot::AttachCard(Card& card, bool reorder) {
  // The grouped cards hang under the card; take them before it is re-parented.
  const std::vector<Card*> group = card.GetGroupedChildrenCards();
  for (Card* each : group) {
    // A card that already lies here is moved to the top: it does not count itself.
    const bool alreadyHere = each->GetTransform().Parent() == &GetTransform();
    each->OnCardAttach(this, reorder ? CardCount() - (alreadyHere ? 1 : 0) : Card::NO_ORDER);
  }
  if (onCardAttachedAction_) onCardAttachedAction_();
  RunMovementDoneAction();
}

void TableSpot::DettachCard(Card& card) { card.OnCardDettach(&deck_->GetTransform()); }

void TableSpot::DetachCards(const std::vector<Card*>& cards) {
  for (Card* card : cards) DettachCard(*card);
}

int TableSpot::CardCount() const {
  int count = 0;
  for (engine::Transform* child : GetTransform().Children()) {
    if (child->Owner().GetComponent<Card>()) ++count;
  }
  return count;
}

std::vector<Card*> TableSpot::GetAllAttachedCards() const { return Owner().GetComponentsInChildren<Card>(true); }

std::vector<Card*> TableSpot::GetRevealedCards() const {
  std::vector<Card*> found;
  for (Card* card : GetAllAttachedCards()) {
    if (card->IsFacedUp()) found.push_back(card);
  }
  return found;
}

std::vector<Card*> TableSpot::GetUnrevealedCards() const {
  std::vector<Card*> found;
  for (Card* card : GetAllAttachedCards()) {
    if (!card->IsFacedUp()) found.push_back(card);
  }
  return found;
}

std::vector<Card*> TableSpot::GetTopCards(int n) const {
  std::vector<Card*> all = GetAllAttachedCards();
  if (n <= 0 || all.empty()) return {};
  const auto take = std::min<std::size_t>(static_cast<std::size_t>(n), all.size());
  return std::vector<Card*>(all.rbegin(), all.rbegin() + static_cast<std::ptrdiff_t>(take));
}

Card* TableSpot::GetTopCard() const {
  auto top = GetTopCards(1);
  return top.empty() ? nullptr : top.front();
}

Card* TableSpot::GetCardByOrder(int order) const {
  std::vector<Card*> all = GetAllAttachedCards();
  if (all.empty()) return nullptr;
  if (order < 1 || order > static_cast<int>(all.size())) {
    throw std::out_of_range("GetCardByOrder(" + std::to_string(order) + ") on " + Owner().Name() + " holding " +
                            std::to_string(all.size()) + " cards");
  }
  return all[static_cast<std::size_t>(order - 1)];
}

bool TableSpot::AreThereDettachedCards() const { return deck_->AreThereDettachedCards(); }

void TableSpot::ReattachAllCards() {
  const std::vector<Card*> cards = GetAllAttachedCards();
  DetachCards(cards);
  for (Card* card : cards) {
    tableMotion_->MoveCardTo(*card, GetAttachingCardPosition(), 0.0f, nullptr, nullptr);
    AttachCard(*card, true);
  }
}

glm::vec3 TableSpot::ReceiveUndoneCard() { return GetCardPosition(CardCount()); }

void TableSpot::SendCardToMe(Card& card, PlayerMovementType type, TableSpot* oldTableSpot, float delay,
                             Action moveCardAnimationEndAction) {
  const int oldCardOrder = card.Order();
  const bool fromOtherSpot = oldTableSpot && oldTableSpot != this;
  const glm::vec3 landing =
      fromOtherSpot && type == PlayerMovementType::UNDO ? ReceiveUndoneCard() : GetCardPosition(CardCount());
  Action completion = moveCardAnimationEndAction;
  auto self = WeakSelf<TableSpot>();

  if (fromOtherSpot && type != PlayerMovementType::UNDO && type != PlayerMovementType::NONE) {
    auto oldSpot = oldTableSpot->WeakSelf<TableSpot>();
    completion = [self, oldSpot, &card, type, oldCardOrder, end = std::move(moveCardAnimationEndAction)] {
      if (end) end();
      auto destination = self.lock();
      auto origin = oldSpot.lock();
      if (destination && origin) {
        origin->OnCardMoveToOtherSpot(card, *destination, type, oldCardOrder, destination->sendCardAnimationEnd_);
      }
    };
  }

  ISoundEffects* sounds = sounds_;
  auto onStart = [sounds] { sounds->PlayMovingCard(); };
  auto onLanded = [self, &card, completion = std::move(completion)] {
    auto spot = self.lock();
    if (!spot) return;
    spot->AttachCard(card, true);
    if (completion) completion();
    if (spot->sendCardAnimationEnd_) spot->sendCardAnimationEnd_();
  };
  tableMotion_->MoveCardTo(card, landing, delay, std::move(onStart), std::move(onLanded));
}

engine::Routine TableSpot::SendFaceDownCardToMe(Card& card, Action onAnimationEndAction) {
  co_await engine::WaitForSeconds{2.5f};
  TableSpot* oldSpot = card.GetTableSpot();
  tableMotion_->RevealCard(card, nullptr);
  SendCardToMe(card, PlayerMovementType::MAGIC_WAND, oldSpot, 0.0f,
               [oldSpot, end = std::move(onAnimationEndAction)] {
                 if (oldSpot) oldSpot->ReattachAllCards();
                 if (end) end();
               });
}

void TableSpot::OnSelect() { tableMotion_->ShowTableSpotSelector(GetAttachingCardPosition()); }

void TableSpot::OnDeselect() { tableMotion_->HideTableSpotSelector(); }

// --- recording ---

void TableSpot::RecordMove(Card& card, TableSpot& newTableSpot, PlayerMovementType type, int oldCardOrder,
                           const Action& animationEndAction) {
  PlayerMovement movement;
  if (type == PlayerMovementType::MAGIC_WAND) {
    movement = PlayerMovement(std::vector<Card*>{&card}, this, &newTableSpot, type, oldCardOrder);
  } else {
    const bool needsFlip = needsFlipTopCard();
    // The card and everything that landed on top of it, bottom first.
    std::vector<Card*> moved = newTableSpot.GetTopCards(newTableSpot.CardCount() - card.Order());
    std::reverse(moved.begin(), moved.end());
    movement = PlayerMovement(std::move(moved), this, &newTableSpot, type, needsFlip);
  }
  const PlayerMovementType recordedType = movement.playerMovementType;
  playerMovementHandler_->SaveMovement(std::move(movement));
  newTableSpot.OnCardMoveSuccessfully(recordedType, *this);
  if (animationEndAction) animationEndAction();
}

void TableSpot::OnCardMoveToOtherSpot(Card& card, TableSpot& newTableSpot, PlayerMovementType type,
                                      int oldCardOrder, Action animationEndAction) {
  RecordMove(card, newTableSpot, type, oldCardOrder, animationEndAction);
}

void TableSpot::OnCardMoveSuccessfully(PlayerMovementType, TableSpot&) { RunOnCardMoveAction(); }

}  // namespace klondike
