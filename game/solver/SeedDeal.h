// The opening table of a seed, dealt by the game's own code: Deck::Shuffle on
// the engine's seeded generator, then the deal's layout (the shuffled cards 28
// ... 51 to the stock, 51 on top; the cards 27 down to 0 to the piles, one pile
// after the other, pile j taking j cards; the pile tops turned up). Keeps a
// table of its own, built by the table builder in a scene of its own, and puts
// the seeds and the generator the match relies on back as they were. Main
// thread only, as the shuffle uses the global generator; the tools, the tests
// and later the winnable-deal chooser own one.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/solver/SolverTable.h"

namespace engine {
class Scene;
}

namespace klondike {

class Card;
class Deck;

class SeedDeal {
 public:
  SeedDeal();
  ~SeedDeal();
  SeedDeal(const SeedDeal&) = delete;
  SeedDeal& operator=(const SeedDeal&) = delete;

  SolverTable Deal(std::int32_t seed);
  // The deal's layout of 52 shuffled cards, cards[0] on top of the last pile.
  static SolverTable LayOut(const std::vector<Card*>& shuffledCards);

 private:
  std::unique_ptr<engine::Scene> scene_;
  Deck* deck_ = nullptr;
};

}  // namespace klondike
