// The registry of the thirteen spots of the table: the stock, the waste, four
// foundations and seven piles. The table builder fills it (every entry set);
// the match handler, the solver, undo and the saved game find spots through it.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace klondike {

class Foundation;
class ITableSettings;
class Pile;
class Stock;
class TableSpot;
class Waste;

class TableSpots : public engine::Component {
 public:
  static constexpr int TOTAL_FOUNDATIONS = 4;
  static constexpr int TOTAL_PILES = 7;

  Stock* StockSpot = nullptr;
  Waste* WasteSpot = nullptr;
  std::array<Foundation*, TOTAL_FOUNDATIONS> Foundations{};
  std::array<Pile*, TOTAL_PILES> Piles{};

  void SetTableSettings(const ITableSettings* settings) { settings_ = settings; }

  // The foundations, then the piles, then the stock, then the waste.
  std::vector<TableSpot*> GetAllTableSpots() const;
  // The stock, else the waste, else the first pile, else the first foundation
  // of that name; null when none has it.
  TableSpot* GetTableSpotByName(std::string_view name) const;
  void ClearFoundationsSuit();
  // Every foundation holds its 13 cards: the match is won.
  bool AreFoundationsComplete() const;
  void SetMovementDoneListener(const std::function<void()>& action);
  // (last foundation - first foundation) x 0.5, mirrored in right-handed mode.
  glm::vec3 GetFoundationsCenter() const;

 private:
  const ITableSettings* settings_ = nullptr;
};

}  // namespace klondike
