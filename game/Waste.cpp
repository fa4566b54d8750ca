#include "game/Waste.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/Card.h"
#include "game/ITableMotion.h"
#include "game/WasteReorganizationParams.h"
#include "persistence/CardData.h"

namespace klondike {

float Waste::WasteCardSpacement() const { return RightHandedMode() ? -WASTE_CARD_SPACEMENT : WASTE_CARD_SPACEMENT; }

void Waste::AddCardOnWaste(Card& card) {
  AttachCard(card, true);
  ReorganizeCards();
}

glm::vec3 Waste::GetAttachingCardPosition() const {
  const glm::vec3 p = GetTransform().Position();
  return {p.x + WasteCardSpacement() * static_cast<float>(std::min(CardCount(), 2)), p.y, p.z};
}

glm::vec3 Waste::GetCardPosition(int order) const {
  const glm::vec3 p = GetTransform().Position();
  Card* under = GetCardByOrder(order);
  if (!under) return {p.x, p.y, p.z - Card::Z_STEP};
  const glm::vec3 q = under->GetTransform().Position();
  return {q.x + WasteCardSpacement(), q.y, q.z - Card::Z_STEP};
}

glm::vec3 Waste::GetNextAttachmentPosition(const Card&, const CardData& cardData, int totalCards) const {
  const glm::vec3 p = GetTransform().Position();
  const float spacing = WasteCardSpacement();
  const int a = totalCards - cardData.order;
  float x = p.x;
  if (totalCards >= 3 && a <= 2) {
    x = p.x + spacing * static_cast<float>(3 - a);
  } else if (totalCards <= 2 && a < totalCards) {
    x = p.x + spacing * static_cast<float>(3 - totalCards);
  }
  return {x, p.y, p.z};
}

std::vector<Card*> Waste::GetReorganizingCards(int totalChangedCards, bool isInput) const {
  const int c = CardCount();
  if (isInput) {
    if (c + totalChangedCards <= MAX_VISIBLE_WASTE_CARDS) return {};
    return GetTopCards(2);
  }
  if (c + totalChangedCards < MAX_VISIBLE_WASTE_CARDS + 1) return {};
  return GetTopCards(c > MAX_VISIBLE_WASTE_CARDS ? 2 : c - 1);
}

std::vector<glm::vec3> Waste::GetDrawLandingPositions(int drawnCards) const {
  // Each drawn card lands where the fan at rest keeps it once all have arrived:
  // with c cards already here, the first lands in slot min(c, 3 - n), which is
  // slot c while the fan is not yet full and the last n slots once it is.
  const int c = CardCount();
  const float spacing = WasteCardSpacement();
  const glm::vec3 p = GetTransform().Position();
  const int firstSlot = std::min(c, std::max(0, MAX_VISIBLE_WASTE_CARDS - drawnCards));
  float x = p.x + spacing * static_cast<float>(firstSlot);
  std::vector<glm::vec3> places;
  for (int i = 0; i < drawnCards; ++i, x += spacing) places.push_back({x, p.y, p.z});
  return places;
}

int Waste::RestingSlot(int index, int totalCards) {
  if (totalCards <= MAX_VISIBLE_WASTE_CARDS) return index;
  return std::max(0, index - (totalCards - MAX_VISIBLE_WASTE_CARDS));
}

void Waste::ReorganizeCards() {
  const std::vector<Card*> cards = GetAllAttachedCards();
  const int n = static_cast<int>(cards.size());
  const glm::vec3 p = GetTransform().Position();
  const float spacing = WasteCardSpacement();
  for (int i = 0; i < n; ++i) {
    engine::Transform& t = cards[static_cast<std::size_t>(i)]->GetTransform();
    const glm::vec3 q = t.Position();
    t.SetPosition({p.x + spacing * static_cast<float>(RestingSlot(i, n)), p.y, q.z});
  }
}

void Waste::OnCardMoveToOtherSpot(Card& card, TableSpot& newTableSpot, PlayerMovementType type, int oldCardOrder,
                                  Action animationEndAction) {
  RecordMove(card, newTableSpot, type, oldCardOrder, nullptr);
  WasteReorganizationParams params;
  params.RightHandedMode = RightHandedMode();
  params.WastePosition = GetTransform().Position();
  params.totalOutputCards = 1;
  params.MovingWasteCards = GetReorganizingCards(1, false);
  params.AnimationEndAction = std::move(animationEndAction);
  tableMotion_->ReorganizeWasteCards(std::move(params));
}

glm::vec3 Waste::ReceiveUndoneCard() {
  // The fan shows at most three cards: the card lands in the last slot.
  const int count = CardCount();
  const glm::vec3 place = GetCardPosition(count > 2 ? count - 1 : count);
  OnMovementUndo();
  return place;
}

void Waste::OnMovementUndo() {
  WasteReorganizationParams params;
  params.RightHandedMode = RightHandedMode();
  params.WastePosition = GetTransform().Position();
  params.TotalInputCards = 1;
  params.MovingWasteCards = GetReorganizingCards(1, true);
  params.AnimationEndAction = [] {};
  tableMotion_->ReorganizeWasteCards(std::move(params));
}

}  // namespace klondike
