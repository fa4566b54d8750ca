#include "game/TableSpots.h"

#include "engine/core/GameObject.h"
#include "game/Foundation.h"
#include "game/ITableSettings.h"
#include "game/Pile.h"
#include "game/Stock.h"
#include "game/Waste.h"

namespace klondike {

std::vector<TableSpot*> TableSpots::GetAllTableSpots() const {
  std::vector<TableSpot*> all;
  for (Foundation* f : Foundations) all.push_back(f);
  for (Pile* p : Piles) all.push_back(p);
  all.push_back(StockSpot);
  all.push_back(WasteSpot);
  return all;
}

TableSpot* TableSpots::GetTableSpotByName(std::string_view name) const {
  if (name.empty()) return nullptr;
  if (StockSpot->Owner().Name() == name) return StockSpot;
  if (WasteSpot->Owner().Name() == name) return WasteSpot;
  for (Pile* p : Piles) {
    if (p->Owner().Name() == name) return p;
  }
  for (Foundation* f : Foundations) {
    if (f->Owner().Name() == name) return f;
  }
  return nullptr;
}

void TableSpots::ClearFoundationsSuit() {
  for (Foundation* f : Foundations) f->SetSuit(CardSuit::NONE);
}

bool TableSpots::AreFoundationsComplete() const {
  for (const Foundation* f : Foundations) {
    if (f->CardCount() != 13) return false;
  }
  return true;
}

void TableSpots::SetMovementDoneListener(const std::function<void()>& action) {
  for (TableSpot* spot : GetAllTableSpots()) spot->MovementDoneAction = action;
}

glm::vec3 TableSpots::GetFoundationsCenter() const {
  const float s = settings_->RightHandedMode() ? -1.0f : 1.0f;
  const glm::vec3 first = Foundations.front()->GetTransform().Position();
  const glm::vec3 last = Foundations.back()->GetTransform().Position();
  return (last - first) * 0.5f * s;
}

}  // namespace klondike
