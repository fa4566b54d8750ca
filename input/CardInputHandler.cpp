#include "input/CardInputHandler.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/Card.h"
#include "game/Deck.h"
#include "game/ITableSettings.h"
#include "game/Pile.h"
#include "game/Solutioner.h"
#include "game/Stock.h"
#include "game/TableSpot.h"
#include "game/Waste.h"
#include "input/InputChecker.h"

namespace klondike {

namespace {

// Frames of fixed steps add up float steps: a release meant at exactly the
// limit must still count as a tap.
constexpr double kTapTolerance = 1e-6;

}  // namespace

void CardInputHandler::Awake() {
  cardDragOffset_ = engine::Screen::Dpi() * CARD_DRAG_LIFT_INCHES;
  engine::Input::SetMultiTouchEnabled(false);
}

void CardInputHandler::Update() {
  if (engine::Input::TouchCount() != 1) return;
  const engine::Touch& touch = engine::Input::GetTouch(0);
  const glm::vec3 point(touch.position, 0.0f);
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      fingerId_ = touch.fingerId;
      OnInputPointBegin(point);
      break;
    case engine::TouchPhase::Moved:
      OnInputPointMove(point);
      break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled:
      OnInputPointEnd();
      break;
    case engine::TouchPhase::Stationary:
      break;
  }
}

// --- the touch ---

void CardInputHandler::OnInputPointBegin(glm::vec3 screenPoint) {
  // The interface is asked first, so that a touch on a button does not use up the card interval.
  if (const engine::EventSystem* events = engine::EventSystem::Current();
      events && events->IsPointerOverGameObject(fingerId_)) {
    return;
  }
  if (!InputChecker::IsCardInputAvailable()) return;
  initialTapTime_ = GetScene().GetTime().GameTime();

  Card* card = nullptr;
  TableSpot* spot = nullptr;
  if (engine::GameObject* hit = HitTest(screenPoint, links_.cardsLayerMask)) {
    card = hit->GetComponent<Card>();
  }
  if (card) {
    // A card still on its way somewhere: the table is busy.
    if (links_.deck->AreThereDettachedCards()) return;
    spot = card->GetTableSpot();
  } else if (engine::GameObject* hit = HitTest(screenPoint, links_.tableSpotLayerMask)) {
    spot = hit->GetComponent<TableSpot>();
  }
  if (!spot) return;

  if (dynamic_cast<Pile*>(spot)) {
    HandleCardHit(card, true);
  } else if (auto* stock = dynamic_cast<Stock*>(spot)) {
    stock->OnBuyCard();
  } else {
    HandleCardHit(card, false);  // the waste or a foundation
  }
}

void CardInputHandler::HandleCardHit(Card* card, bool groupPileCards) {
  if (!card || !cardMoveValidator_.IsValidDrag(*card)) return;
  handlingCard_ = card;
  TableSpot& spot = *card->GetTableSpot();
  // The cards lying on it are carried along.
  if (groupPileCards) static_cast<Pile&>(spot).GroupCardsIntoNode(*card);
  spot.DettachCard(*card);
}

void CardInputHandler::OnInputPointMove(glm::vec3 screenPoint) {
  if (!handlingCard_ || IsTap()) return;
  // Lane selection: the spot under the card as it lay before this move.
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  const glm::vec3 cardOnScreen = camera->WorldToScreenPoint(handlingCard_->GetTransform().Position());
  if (engine::GameObject* hit = HitTest({cardOnScreen.x, cardOnScreen.y, 0.0f}, links_.tableSpotLayerMask)) {
    TableSpot* spot = hit->GetComponent<TableSpot>();
    if (spot && cardMoveValidator_.IsPossibleMove(spot)) {
      spot->OnSelect();
      selectedTableSpot_ = spot;
    } else {
      Deselect();
    }
  }
  MoveCardToFinger(screenPoint);
}

void CardInputHandler::MoveCardToFinger(glm::vec3 screenPoint) {
  const engine::Camera& camera = *engine::Camera::Main();
  engine::Transform& card = handlingCard_->GetTransform();
  const glm::vec3 place = card.Position();
  const glm::vec2 lifted(screenPoint.x, screenPoint.y + cardDragOffset_);
  if (camera.Orthographic()) {
    const glm::vec3 world = camera.ScreenToWorldPoint({lifted, screenPoint.z});
    card.SetPosition({world.x, world.y, place.z});
    return;
  }
  // On the ray through the lifted point, as deep in the view as the card lies now.
  const float depth = camera.WorldToScreenPoint(place).z;
  card.SetPosition(camera.ScreenToWorldPoint({lifted, depth}));
}

void CardInputHandler::OnInputPointEnd() {
  if (!handlingCard_) return;
  if (IsTap()) {
    HandleTap();
    return;
  }
  HandleDrop();
  Deselect();
}

bool CardInputHandler::IsTap() const {
  if (!links_.tableSettings->MoveByTouching()) return false;
  const double elapsed = GetScene().GetTime().GameTime() - initialTapTime_;
  return elapsed <= TAP_MAX_INTERVAL + kTapTolerance;
}

void CardInputHandler::HandleTap() {
  Card& card = *handlingCard_;
  handlingCard_ = nullptr;
  TableSpot& spot = *card.GetTableSpot();
  if (TableSpot* destination = links_.solutioner->FindValidMove(card, PlayerMovementType::SINGLE_TAP)) {
    destination->SendCardToMe(card, PlayerMovementType::SINGLE_TAP, &spot, 0.0f, nullptr);
    return;
  }
  spot.AttachCard(card, true);
  // A waste in the middle of re-laying its fan refuses without a shake.
  if (dynamic_cast<Waste*>(&spot) && !Waste::WasteEnable()) return;
  card.Shake();
}

void CardInputHandler::HandleDrop() {
  Card& card = *handlingCard_;
  handlingCard_ = nullptr;
  if (cardMoveValidator_.IsValidMove(card, selectedTableSpot_, PlayerMovementType::DRAG_AND_DROP)) {
    selectedTableSpot_->SendCardToMe(card, PlayerMovementType::DRAG_AND_DROP, card.GetTableSpot(), 0.0f, nullptr);
  } else {
    card.GoBackToItsTableSpot();
  }
}

void CardInputHandler::Deselect() {
  if (!selectedTableSpot_) return;
  selectedTableSpot_->OnDeselect();
  selectedTableSpot_ = nullptr;
}

// A move the player had not finished is not made for them: the card goes home.
void CardInputHandler::OnApplicationPause(bool paused) {
  if (!paused || !handlingCard_) return;
  Card& card = *handlingCard_;
  handlingCard_ = nullptr;
  card.GoBackToItsTableSpot();
  Deselect();
}

engine::GameObject* CardInputHandler::HitTest(glm::vec3 screenPoint, std::uint32_t layerMask) const {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return nullptr;
  auto hit = GetScene().Physics().Raycast(camera->ScreenPointToRay(screenPoint),
                                          std::numeric_limits<float>::infinity(), layerMask);
  return hit ? &hit->Object() : nullptr;
}

}  // namespace klondike
