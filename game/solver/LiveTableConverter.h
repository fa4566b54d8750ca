// The one place where the solver meets the live table: reads the thirteen
// spots into a SolverTable (through their public queries only) and names the
// live spot of a solver move. Called on the main thread by whoever asks the
// solver (the tools, the tests, later the hint and the scripted player).
#pragma once

#include <optional>

#include "game/solver/SolverCard.h"
#include "game/solver/SolverMove.h"
#include "game/solver/SolverTable.h"

namespace klondike {

class Card;
class TableSpot;
class TableSpots;

class LiveTableConverter {
 public:
  static SolverCard CardOf(const Card& card);
  // None while the table is not at rest: a card lifted or in flight, a
  // face-down card over a face-up one, a foundation out of sequence.
  static std::optional<SolverTable> Read(const TableSpots& spots);
  static TableSpot* SpotOf(const TableSpots& spots, SolverSpot spot);
};

}  // namespace klondike
