// Chooses the next action of the scripted player. First the full solver reads
// the table (WAIT while it thinks, on its worker): when it proves a win, the
// player follows its line move by move, auto-complete taken when offered, a
// tip before every tenth move and the first draw undone once. Otherwise, from
// what the table shows, with the tip finder's help: auto-complete as soon as it is offered; else a card
// that goes home to a foundation; else the solver's tip (the deepest open run
// that uncovers or empties something, or the waste's top card); else a touch
// on the stock (a draw or a replenish). A tip is asked for before every tenth
// move, the first draw is undone once and drawn again, and the magic wand
// frees a hidden card when a whole round of the stock went by without
// progress (fewer hidden cards, more cards home or fewer left in the stock and
// the waste); no tips on a deal proved lost. It gives up when that happens with no wand left, and after
// MAX_ACTIONS actions. Deterministic: the same table gives the same action.
// The scripted player asks it and plays the action through real input; tests
// and benchmarks play its actions straight on the table (PlayDirectly).
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "game/solver/SolverTask.h"

namespace klondike {

class Card;
class TableSpot;
struct Table;

struct AutoplayAction {
  // WAIT: the solver is still thinking; ask again a frame later.
  enum class Kind { MOVE, TAP, DRAW, TIP, MAGIC_WAND, UNDO, AUTO_COMPLETE, GIVE_UP, WAIT };
  Kind kind = Kind::GIVE_UP;
  // MOVE: drag the card (with what lies on it) onto the destination. TAP: the
  // card alone, which goes where the solver sends a tapped card.
  Card* card = nullptr;
  TableSpot* destination = nullptr;
};

class AutoplayPlanner {
 public:
  static constexpr int MAX_ACTIONS = 1500;
  static constexpr int MOVES_PER_TIP = 10;

  explicit AutoplayPlanner(const Table& table) : table_(table) {}

  // WAIT does not count as an action.
  AutoplayAction Next();
  // The table changed in a way this planner did not choose: the player used a
  // tool in place of the chosen action, or left the match and came back. A
  // winning line being followed no longer fits the table, so the solver reads
  // it again; the table-reading choices need nothing.
  void Replan();
  // The solver proved the table winnable and its line is being followed.
  bool FollowsWinningLine() const { return following_; }
  int ActionsChosen() const { return actions_; }

  // Plays the action on the table as the card input and the game screen's
  // tool buttons would, without input: a drag's cards are lifted and sent, a
  // tap goes where the solver sends it, the stock is touched, a tool is used.
  static void PlayDirectly(const AutoplayAction& action, const Table& table);

 private:
  struct Progress {
    int hidden = 0;
    int home = 0;
    int undealt = 0;
  };
  Progress Measure() const;
  // A move worth making now, or none (card null).
  AutoplayAction FindMove() const;
  AutoplayAction Choose();
  // WAIT while the solver reads the table it was first given.
  std::optional<AutoplayAction> WaitForSolver();
  AutoplayAction FollowLine();
  // The line's next step can be made on the table as it lies.
  bool LineFitsTheTable(const SolverMove& move) const;
  void AskSolverAgain();

  const Table& table_;
  int actions_ = 0;
  int moves_ = 0;
  bool tipShownForMove_ = false;
  bool drawn_ = false;
  bool undone_ = false;
  int stockTouchesWithoutProgress_ = 0;
  Progress best_{99, -1, 99};

  enum class SolverState { NOT_ASKED, ASKING, ANSWERED };
  SolverState solverState_ = SolverState::NOT_ASKED;
  SolverTask solver_;
  std::vector<SolverMove> line_;
  std::size_t next_ = 0;
  bool following_ = false;
  bool provedLost_ = false;
};

}  // namespace klondike
