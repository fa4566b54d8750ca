// Chooses the next action of the scripted player from what the table shows,
// with the solver's help: auto-complete as soon as it is offered; else a card
// that goes home to a foundation; else the solver's tip (the deepest open run
// that uncovers or empties something, or the waste's top card); else a touch
// on the stock (a draw or a replenish). A tip is asked for before every tenth
// move, the first draw is undone once and drawn again, and the magic wand
// frees a hidden card when a whole round of the stock went by without
// progress (fewer hidden cards, more cards home or fewer left in the stock and
// the waste). It gives up when that happens with no wand left, and after
// MAX_ACTIONS actions. Deterministic: the same table gives the same action.
// The scripted player asks it and plays the action through real input; tests
// and benchmarks play its actions straight on the table (PlayDirectly).
#pragma once

namespace klondike {

class Card;
class TableSpot;
struct Table;

struct AutoplayAction {
  enum class Kind { MOVE, TAP, DRAW, TIP, MAGIC_WAND, UNDO, AUTO_COMPLETE, GIVE_UP };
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

  AutoplayAction Next();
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

  const Table& table_;
  int actions_ = 0;
  int moves_ = 0;
  bool tipShownForMove_ = false;
  bool drawn_ = false;
  bool undone_ = false;
  int stockTouchesWithoutProgress_ = 0;
  Progress best_{99, -1, 99};
};

}  // namespace klondike
