// Turns the search's path into the moves a player makes: replays it from the
// root with the safe foundation moves between, spells out the draws and
// replenishes before each talon card, gives each suit the foundation its ace
// lands on, and ends with the cards sent home from a table won already. Made
// by KlondikeSolver once a win is proved.
#pragma once

#include <array>
#include <vector>

#include "game/solver/SolverMove.h"
#include "game/solver/SolverTable.h"
#include "game/solver/detail/PackedMoves.h"

namespace klondike::solver_detail {

class LineWriter {
 public:
  LineWriter(const SolverTable& root, int drawCount);

  std::vector<SolverMove> Write(const std::vector<PackedMove>& path);

 private:
  void PlaySafeMoves();
  void Play(const PackedMove& move);
  void DrawUpTo(int position);
  SolverSpot FoundationOf(int suit);
  void Emit(SolverSpot from, SolverSpot to, std::uint8_t card, int count);

  PackedMoves moves_;
  PackedTable table_;
  // The foundation each suit lies on, -1 for none yet.
  std::array<int, kSuits> slotOfSuit_{};
  std::vector<SolverMove> line_;
};

}  // namespace klondike::solver_detail
