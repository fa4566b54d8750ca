#include "game/solver/SeedDeal.h"

#include <cassert>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/Card.h"
#include "game/Deck.h"
#include "game/TableBuilder.h"
#include "game/solver/LiveTableConverter.h"

namespace klondike {

SeedDeal::SeedDeal() : scene_(std::make_unique<engine::Scene>()) { deck_ = TableBuilder::Build(*scene_).deck; }

SeedDeal::~SeedDeal() = default;

SolverTable SeedDeal::Deal(std::int32_t seed) {
  const engine::Random generator = engine::Random::Global();
  const std::int32_t gameSeed = Deck::GameSeed();
  const std::int32_t choosenGameSeed = Deck::ChoosenGameSeed();
  Deck::SetChoosenGameSeed(0);
  Deck::SetGameSeed(seed);
  SolverTable table = LayOut(deck_->Shuffle());
  Deck::SetGameSeed(gameSeed);
  Deck::SetChoosenGameSeed(choosenGameSeed);
  engine::Random::Global() = generator;
  return table;
}

SolverTable SeedDeal::LayOut(const std::vector<Card*>& shuffledCards) {
  assert(shuffledCards.size() == static_cast<std::size_t>(Deck::TOTAL_CARDS) && "a deal takes the whole deck");
  SolverTable table;
  for (std::size_t i = Deck::TOTAL_CARDS_IN_PILES; i < shuffledCards.size(); ++i) {
    table.stock.push_back(LiveTableConverter::CardOf(*shuffledCards[i]));
  }
  int next = Deck::TOTAL_CARDS_IN_PILES - 1;
  for (int j = 0; j < SolverTable::PILES; ++j) {
    SolverPile& pile = table.piles[static_cast<std::size_t>(j)];
    for (int k = 0; k < j; ++k)
      pile.faceDown.push_back(LiveTableConverter::CardOf(*shuffledCards[static_cast<std::size_t>(next--)]));
    pile.faceUp.push_back(LiveTableConverter::CardOf(*shuffledCards[static_cast<std::size_t>(next--)]));
  }
  return table;
}

}  // namespace klondike
