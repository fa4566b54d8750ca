// A quick proof that a table is lost, for pruning the search. It plays a
// looser game in which every talon card is always at hand, a king finds an
// empty pile once any pile could be emptied, a card taken home may come back
// once the cards on it have, and one card may hold any number of others. It keeps only
// what no move can get around: a card lies under everything stacked on it
// until that has left; a card leaves only home (after its suit's lower cards)
// or onto a card that is, or could be laid, on the piles. If even that game
// cannot send every card home, the table is lost. Used only inside the solver.
#pragma once

#include "game/solver/detail/PackedTable.h"

namespace klondike::solver_detail {

class RelaxedReach {
 public:
  static bool CanSendEveryCardHome(const PackedTable& table);
};

}  // namespace klondike::solver_detail
