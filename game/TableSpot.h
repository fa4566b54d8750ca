// A place on the table where cards lie: a pile, a foundation, the stock or the
// waste. The cards on a spot are its children, bottom first. The table builder
// creates the thirteen spots and sets their references (every one of them set);
// input, the motion, the solver and the match handler call them. SendCardToMe
// is the one road of every move: the card flies, lands, is attached, and for a
// recorded move the old spot records and scores it. Each kind of spot answers
// the base's questions through the virtual hooks below.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "game/PlayerMovementType.h"
#include "game/TableSpotPositioner.h"

namespace engine {
class Routine;
}

namespace klondike {

class Card;
class Deck;
class IGameScoreHandler;
class IPlayerMovementHandler;
class ISoundEffects;
class ITableMotion;
class ITableSettings;
struct CardData;  // persistence/CardData.h

class TableSpot : public TableSpotPositioner {
 public:
  using Action = std::function<void()>;

  // --- references set by the table builder ---
  void SetDeck(Deck* deck) { deck_ = deck; }
  Deck* GetDeck() const { return deck_; }
  void SetTableMotion(ITableMotion* motion) { tableMotion_ = motion; }
  void SetGameScoreHandler(IGameScoreHandler* handler) { gameScoreHandler_ = handler; }
  void SetPlayerMovementHandler(IPlayerMovementHandler* handler) { playerMovementHandler_ = handler; }
  void SetSoundEffects(ISoundEffects* sounds) { sounds_ = sounds; }
  void SetTableSettings(const ITableSettings* settings) { settings_ = settings; }
  bool RightHandedMode() const;

  // Run after every attach, and when a move's cards have come to rest face up
  // after their attach (a draw, a pile's uncovered card): the solver's
  // auto-complete check.
  Action MovementDoneAction;

  // --- layout ---
  glm::vec3 GetCardPosition(int order) const override;
  glm::vec3 GetAttachingCardPosition() const override;
  // The place of a card of a saved game that has just been attached.
  virtual glm::vec3 GetNextAttachmentPosition(const Card& card, const CardData& cardData, int totalCards) const;
  virtual glm::vec2 GetColliderSize() const;
  virtual glm::vec2 GetColliderCenter() const;

  // --- cards ---
  // The card (with the cards grouped under it) becomes the spot's top; with
  // reorder each takes the next order. Runs the attach callbacks.
  void AttachCard(Card& card, bool reorder);
  // Lifts the card: under the deck, in the lifted layer.
  void DettachCard(Card& card);
  void DetachCards(const std::vector<Card*>& cards);
  // Direct children that are cards: the spot's card count.
  int CardCount() const;
  // Every card in the spot's tree, bottom first.
  std::vector<Card*> GetAllAttachedCards() const;
  std::vector<Card*> GetRevealedCards() const;
  std::vector<Card*> GetUnrevealedCards() const;
  // The top n cards, top first; all when n >= count, none when n <= 0.
  std::vector<Card*> GetTopCards(int n) const;
  Card* GetTopCard() const;
  // The card directly under a card of this order (the card at position order - 1).
  Card* GetCardByOrder(int order) const;
  bool AreThereDettachedCards() const;
  // Re-lays the spot's cards in their order, 0.2 s each.
  void ReattachAllCards();

  // Animates the card here; for a recorded type from another spot the old spot
  // records and scores the move on landing. NONE, or the card's own spot,
  // records nothing.
  void SendCardToMe(Card& card, PlayerMovementType playerMovementType, TableSpot* oldTableSpot, float delay,
                    Action moveCardAnimationEndAction);
  // Waits 2.5 s, turns the card up and sends it here as a magic-wand move.
  engine::Routine SendFaceDownCardToMe(Card& card, Action onAnimationEndAction);

  // Shows / hides the drop-target marker at the next card's place.
  void OnSelect();
  void OnDeselect();

  void SetOnCardAttachedListener(Action action) { onCardAttachedAction_ = std::move(action); }
  void SetOnCardMoveSuccessfullyAction(Action action) { onCardMoveAction_ = std::move(action); }
  void SetSendCardAnimationEndAction(Action action) { sendCardAnimationEnd_ = std::move(action); }

  // This spot was the origin of a recorded move that has landed on newTableSpot.
  virtual void OnCardMoveToOtherSpot(Card& card, TableSpot& newTableSpot, PlayerMovementType playerMovementType,
                                     int oldCardOrder, Action animationEndAction);
  // A recorded move from oldTableSpot has landed here.
  virtual void OnCardMoveSuccessfully(PlayerMovementType playerMovementType, TableSpot& oldTableSpot);
  // A move from here must record a flip: the card it uncovers lies face down (piles only).
  virtual bool needsFlipTopCard() const { return false; }

 protected:
  // Where a card that an undo brings back here lands, read before the spot
  // makes room for it (the waste's fan does).
  virtual glm::vec3 ReceiveUndoneCard();
  void Start() override;
  // The base recording step: movement, scoring at the destination, end action.
  void RecordMove(Card& card, TableSpot& newTableSpot, PlayerMovementType playerMovementType, int oldCardOrder,
                  const Action& animationEndAction);
  void RunMovementDoneAction() const {
    if (MovementDoneAction) MovementDoneAction();
  }
  void RunOnCardMoveAction() const {
    if (onCardMoveAction_) onCardMoveAction_();
  }

  Deck* deck_ = nullptr;
  ITableMotion* tableMotion_ = nullptr;
  IGameScoreHandler* gameScoreHandler_ = nullptr;
  IPlayerMovementHandler* playerMovementHandler_ = nullptr;
  ISoundEffects* sounds_ = nullptr;
  const ITableSettings* settings_ = nullptr;

 private:
  Action onCardAttachedAction_;
  Action onCardMoveAction_;
  Action sendCardAnimationEnd_;
};

}  // namespace klondike
