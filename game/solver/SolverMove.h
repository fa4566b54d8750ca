// One step of a winning line, as a player would make it on the table: touch
// the stock (draw or replenish) or pick a card up, with what lies on it, and
// drop it on a spot. Made by the solver; the live-table converter turns spots
// into the table's own.
#pragma once

#include <string>

#include "game/solver/SolverCard.h"

namespace klondike {

enum class SolverSpotKind { STOCK, WASTE, FOUNDATION, PILE };

// A spot by kind and, for foundations and piles, its index in the table's order.
struct SolverSpot {
  SolverSpotKind kind = SolverSpotKind::STOCK;
  int index = 0;
  bool operator==(const SolverSpot&) const = default;
};

enum class SolverMoveKind {
  DRAW,       // the stock's top cards onto the waste
  REPLENISH,  // the empty stock turns the waste back over
  MOVE,       // card (and the cards on it) from one spot to another
};

struct SolverMove {
  SolverMoveKind kind = SolverMoveKind::MOVE;
  SolverSpot from;
  SolverSpot to;
  // MOVE: the card picked up, the lowest of the cards carried.
  SolverCard card;
  // MOVE: the cards carried; DRAW: the cards drawn; REPLENISH: the waste cards.
  int cardCount = 0;

  std::string ToString() const;
  bool operator==(const SolverMove&) const = default;
};

}  // namespace klondike
