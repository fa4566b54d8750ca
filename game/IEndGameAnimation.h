// The celebration behind the end-game screen: one of several, chosen at
// random, played on the finished table; cleared with the table. The
// end-of-match animation implements it; the match handler calls it.
#pragma once

namespace klondike {

class Deck;
class TableSpots;

class IEndGameAnimation {
 public:
  virtual ~IEndGameAnimation() = default;
  // At the win, ahead of the end-game screen: chooses the celebration and readies what it
  // will draw, so that its first frames find it ready. The next start plays that choice.
  virtual void PrepareRandomEndGameAnimation(Deck& deck) = 0;
  virtual void StartRandomEndGameAnimation(Deck& deck, TableSpots& tableSpots) = 0;
  // Stops what still runs and removes what the celebration made.
  virtual void Clear() = 0;
};

}  // namespace klondike
