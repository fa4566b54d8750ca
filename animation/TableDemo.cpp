#include "animation/TableDemo.h"

#include <memory>
#include <vector>

#include "animation/GameAnimation.h"
#include "engine/core/Log.h"
#include "game/Deck.h"
#include "game/Pile.h"
#include "game/Stock.h"
#include "game/TableSpots.h"

namespace klondike {

Table TableDemo::Build(engine::Scene& scene, TableServices services) {
  services.makeTableMotion = GameAnimation::AddToTable;
  return TableBuilder::Build(scene, services);
}

void TableDemo::Deal(const Table& table, std::int32_t seed, std::function<void()> ready) {
  GameAnimation& animation = GameAnimation::Of(table);
  Deck& deck = *table.deck;
  TableSpots& spots = *table.tableSpots;

  deck.Clear();
  Deck::SetGameSeed(seed);
  std::vector<Card*> cards = deck.Shuffle();
  std::vector<Pile*> piles(spots.Piles.begin(), spots.Piles.end());
  Stock& stock = *spots.StockSpot;

  // The chain of a new match's opening show, each step in the previous one's end.
  auto turnUp = [&animation, piles, ready] {
    animation.RevealTopPileCards(piles, nullptr, [ready] {
      engine::Log::Info("Table demo dealt");
      if (ready) ready();
    });
  };
  auto deal = [&animation, cards, &stock, piles, turnUp] {
    animation.DistributeCardsOnTable(cards, stock, piles, nullptr, turnUp);
  };
  auto merge = [&animation, cards, deal] { animation.ShuffleCards(cards, nullptr, deal); };
  animation.PrepareCardsToBeShuffled(cards, merge);
}

Table TableDemo::Start(engine::Scene& scene, std::int32_t seed, TableServices services, std::function<void()> ready) {
  Table table = Build(scene, std::move(services));
  Deal(table, seed, std::move(ready));
  return table;
}

}  // namespace klondike
