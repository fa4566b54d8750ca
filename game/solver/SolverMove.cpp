#include "game/solver/SolverMove.h"

namespace klondike {

namespace {

std::string SpotName(const SolverSpot& spot) {
  switch (spot.kind) {
    case SolverSpotKind::STOCK:
      return "Stock";
    case SolverSpotKind::WASTE:
      return "Waste";
    case SolverSpotKind::FOUNDATION:
      return "Foundation" + std::to_string(spot.index + 1);
    case SolverSpotKind::PILE:
      return "Pile" + std::to_string(spot.index + 1);
  }
  return "?";
}

}  // namespace

std::string SolverMove::ToString() const {
  switch (kind) {
    case SolverMoveKind::DRAW:
      return "draw " + std::to_string(cardCount);
    case SolverMoveKind::REPLENISH:
      return "replenish " + std::to_string(cardCount);
    case SolverMoveKind::MOVE:
      break;
  }
  std::string text = card.ToString();
  if (cardCount > 1) text += " (+" + std::to_string(cardCount - 1) + ")";
  return text + " " + SpotName(from) + " -> " + SpotName(to);
}

}  // namespace klondike
