#include "game/solver/LiveTableConverter.h"

#include "game/Card.h"
#include "game/Foundation.h"
#include "game/Pile.h"
#include "game/Stock.h"
#include "game/TableSpots.h"
#include "game/Waste.h"

namespace klondike {

namespace {

std::vector<SolverCard> CardsOf(const TableSpot& spot) {
  std::vector<SolverCard> cards;
  for (const Card* card : spot.GetAllAttachedCards()) cards.push_back(LiveTableConverter::CardOf(*card));
  return cards;
}

std::optional<SolverPile> ReadPile(const Pile& pile) {
  SolverPile read;
  for (const Card* card : pile.GetAllAttachedCards()) {
    if (card->IsFacedUp()) {
      read.faceUp.push_back(LiveTableConverter::CardOf(*card));
    } else if (read.faceUp.empty()) {
      read.faceDown.push_back(LiveTableConverter::CardOf(*card));
    } else {
      return std::nullopt;
    }
  }
  return read;
}

std::optional<SolverFoundation> ReadFoundation(const Foundation& foundation) {
  SolverFoundation read;
  for (const Card* card : foundation.GetAllAttachedCards()) {
    if (read.count == 0) read.suit = card->Suit();
    if (card->Suit() != read.suit || static_cast<int>(card->Value()) != read.count + 1) return std::nullopt;
    ++read.count;
  }
  return read;
}

}  // namespace

SolverCard LiveTableConverter::CardOf(const Card& card) { return SolverCard(card.Value(), card.Suit()); }

std::optional<SolverTable> LiveTableConverter::Read(const TableSpots& spots) {
  SolverTable table;
  for (std::size_t i = 0; i < table.piles.size(); ++i) {
    std::optional<SolverPile> pile = ReadPile(*spots.Piles[i]);
    if (!pile) return std::nullopt;
    table.piles[i] = std::move(*pile);
  }
  for (std::size_t i = 0; i < table.foundations.size(); ++i) {
    std::optional<SolverFoundation> foundation = ReadFoundation(*spots.Foundations[i]);
    if (!foundation) return std::nullopt;
    table.foundations[i] = *foundation;
  }
  table.stock = CardsOf(*spots.StockSpot);
  table.waste = CardsOf(*spots.WasteSpot);
  if (!table.Problem().empty()) return std::nullopt;
  return table;
}

TableSpot* LiveTableConverter::SpotOf(const TableSpots& spots, SolverSpot spot) {
  switch (spot.kind) {
    case SolverSpotKind::STOCK:
      return spots.StockSpot;
    case SolverSpotKind::WASTE:
      return spots.WasteSpot;
    case SolverSpotKind::FOUNDATION:
      return spots.Foundations[static_cast<std::size_t>(spot.index)];
    case SolverSpotKind::PILE:
      return spots.Piles[static_cast<std::size_t>(spot.index)];
  }
  return nullptr;
}

}  // namespace klondike
