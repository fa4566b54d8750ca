#include "game/Pile.h"

#include "engine/core/GameObject.h"
#include "game/Card.h"
#include "game/Foundation.h"
#include "game/IGameScoreHandler.h"
#include "game/ITableMotion.h"
#include "game/LayerName.h"
#include "game/Waste.h"
#include "persistence/CardData.h"

namespace klondike {

bool Pile::needsFlipTopCard() const {
  Card* top = GetTopCard();
  return top && !top->IsFacedUp();
}

glm::vec3 Pile::GetCardPosition(int order, int revealedCards, int unrevealedCards) const {
  const glm::vec3 p = GetTransform().Position();
  return {p.x,
          p.y - static_cast<float>(revealedCards) * REVEALED_CARDS_PILE_SPACEMENT -
              static_cast<float>(unrevealedCards) * UNREVEALED_CARDS_PILE_SPACEMENT,
          p.z - static_cast<float>(order) * Card::Z_STEP};
}

glm::vec3 Pile::GetCardPosition(int order) const {
  return GetCardPosition(order, static_cast<int>(GetRevealedCards().size()),
                         static_cast<int>(GetUnrevealedCards().size()));
}

glm::vec3 Pile::GetNextAttachmentPosition(const Card& card, const CardData& cardData, int) const {
  if (cardData.order <= 0 || !cardData.isFacedUp) {
    // Hidden cards lie at the bottom: the stored order counts the hidden cards under it.
    const glm::vec3 p = GetTransform().Position();
    return {p.x, p.y - UNREVEALED_CARDS_PILE_SPACEMENT * static_cast<float>(cardData.order), p.z};
  }
  // The card is attached and face up already, so it counts itself once too often.
  glm::vec3 p = GetCardPosition(card.Order());
  p.y += REVEALED_CARDS_PILE_SPACEMENT;
  return p;
}

void Pile::GroupCardsIntoNode(Card& nodeCard) {
  bool afterNode = false;
  for (Card* card : GetAllAttachedCards()) {
    if (afterNode) {
      card->GetTransform().SetParent(&nodeCard.GetTransform(), true);
      card->ApplySortingLayer(LayerName::DETTACHED_CARD);
    } else if (card == &nodeCard) {
      afterNode = true;
    }
  }
}

void Pile::OnCardMoveToOtherSpot(Card& card, TableSpot& newTableSpot, PlayerMovementType type, int oldCardOrder,
                                 Action animationEndAction) {
  if (!needsFlipTopCard()) {
    RecordMove(card, newTableSpot, type, oldCardOrder, animationEndAction);
    return;
  }
  // Recorded while the uncovered card still lies face down, so the movement
  // needs a flip; scored before the turn, so the end action (a save) sees the points.
  RecordMove(card, newTableSpot, type, oldCardOrder, nullptr);
  gameScoreHandler_->OnPileCardReveal();
  // The moved card's attach came before this turn: the table may become
  // finishable only now, when the uncovered card lies face up.
  auto self = WeakSelf<Pile>();
  tableMotion_->RevealCard(*GetTopCard(), [self, end = std::move(animationEndAction)] {
    if (auto pile = self.lock()) pile->RunMovementDoneAction();
    if (end) end();
  });
}

void Pile::OnCardMoveSuccessfully(PlayerMovementType, TableSpot& oldTableSpot) {
  RunOnCardMoveAction();
  if (dynamic_cast<Foundation*>(&oldTableSpot)) {
    gameScoreHandler_->OnRemoveCardFromFoundation();
  } else if (dynamic_cast<Waste*>(&oldTableSpot)) {
    gameScoreHandler_->OnPutWasteCardOnTable();
  }
}

}  // namespace klondike
