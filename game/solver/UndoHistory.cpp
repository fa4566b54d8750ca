#include "game/solver/UndoHistory.h"

#include <algorithm>
#include <string_view>

#include "game/Card.h"
#include "game/PlayerMovement.h"
#include "game/TableBuilder.h"
#include "game/solver/LiveTableConverter.h"

namespace klondike {

namespace {

struct Spot {
  enum class Kind { NONE, STOCK, WASTE, FOUNDATION, PILE } kind = Kind::NONE;
  std::size_t index = 0;
};

Spot SpotNamed(std::string_view name) {
  if (name == "Stock") return {Spot::Kind::STOCK};
  if (name == "Waste") return {Spot::Kind::WASTE};
  for (int i = 0; i < SolverTable::FOUNDATIONS; ++i) {
    if (name == TableBuilder::FoundationName(i)) return {Spot::Kind::FOUNDATION, static_cast<std::size_t>(i)};
  }
  for (int i = 0; i < SolverTable::PILES; ++i) {
    if (name == TableBuilder::PileName(i)) return {Spot::Kind::PILE, static_cast<std::size_t>(i)};
  }
  return {};
}

bool EndsWith(const std::vector<SolverCard>& list, const std::vector<SolverCard>& cards) {
  return list.size() >= cards.size() && std::equal(cards.begin(), cards.end(), list.end() - cards.size());
}

// Takes the cards (bottom first) off the top of the spot, if they lie there.
bool Take(SolverTable& table, Spot spot, const std::vector<SolverCard>& cards) {
  switch (spot.kind) {
    case Spot::Kind::PILE: {
      std::vector<SolverCard>& faceUp = table.piles[spot.index].faceUp;
      if (!EndsWith(faceUp, cards)) return false;
      faceUp.resize(faceUp.size() - cards.size());
      return true;
    }
    case Spot::Kind::WASTE:
      if (!EndsWith(table.waste, cards)) return false;
      table.waste.resize(table.waste.size() - cards.size());
      return true;
    case Spot::Kind::FOUNDATION: {
      SolverFoundation& foundation = table.foundations[spot.index];
      if (cards.size() != 1 || foundation.count == 0 || cards[0].Suit() != foundation.suit ||
          cards[0].Rank() != foundation.count) {
        return false;
      }
      if (--foundation.count == 0) foundation.suit = CardSuit::NONE;
      return true;
    }
    case Spot::Kind::STOCK:
    case Spot::Kind::NONE:
      return false;
  }
  return false;
}

// Puts the cards (bottom first) face up on the spot.
bool Put(SolverTable& table, Spot spot, const std::vector<SolverCard>& cards) {
  switch (spot.kind) {
    case Spot::Kind::PILE: {
      std::vector<SolverCard>& faceUp = table.piles[spot.index].faceUp;
      faceUp.insert(faceUp.end(), cards.begin(), cards.end());
      return true;
    }
    case Spot::Kind::WASTE:
      table.waste.insert(table.waste.end(), cards.begin(), cards.end());
      return true;
    case Spot::Kind::FOUNDATION: {
      SolverFoundation& foundation = table.foundations[spot.index];
      if (cards.size() != 1 || cards[0].Rank() != foundation.count + 1) return false;
      if (foundation.count > 0 && cards[0].Suit() != foundation.suit) return false;
      foundation.suit = cards[0].Suit();
      ++foundation.count;
      return true;
    }
    case Spot::Kind::STOCK:
    case Spot::Kind::NONE:
      return false;
  }
  return false;
}

// The card move backwards: off the new spot, the uncovered card turned down
// again, back onto the old spot.
bool UndoCardMove(SolverTable& table, Spot from, Spot to, const std::vector<SolverCard>& cards, bool needsFlip) {
  if (!Take(table, to, cards)) return false;
  if (needsFlip && from.kind == Spot::Kind::PILE) {
    SolverPile& pile = table.piles[from.index];
    if (pile.faceUp.size() != 1) return false;
    pile.faceDown.push_back(pile.faceUp.back());
    pile.faceUp.clear();
  }
  return Put(table, from, cards);
}

// Auto-complete takes a card back only onto the waste, or onto a pile it fits.
bool FitsBack(const SolverTable& table, Spot from, SolverCard card) {
  if (from.kind == Spot::Kind::WASTE) return true;
  if (from.kind != Spot::Kind::PILE) return false;
  const SolverPile& pile = table.piles[from.index];
  if (pile.faceUp.empty()) return pile.faceDown.empty() && card.Rank() == 13;
  const SolverCard top = pile.faceUp.back();
  return top.Rank() == card.Rank() + 1 && top.IsRed() != card.IsRed();
}

}  // namespace

std::optional<SolverTable> UndoHistory::Before(const SolverTable& after, const PlayerMovement& movement) {
  std::vector<SolverCard> cards;
  for (const Card* card : movement.GetCards()) {
    if (!card) return std::nullopt;
    cards.push_back(LiveTableConverter::CardOf(*card));
  }
  const Spot from = SpotNamed(movement.oldTableSpotName);
  const Spot to = SpotNamed(movement.newTableSpotName);
  if (cards.empty() || from.kind == Spot::Kind::NONE || to.kind == Spot::Kind::NONE) return std::nullopt;

  SolverTable table = after;
  switch (movement.playerMovementType) {
    case PlayerMovementType::DRAG_AND_DROP:
    case PlayerMovementType::SINGLE_TAP:
      if (!UndoCardMove(table, from, to, cards, movement.needsFlip)) return std::nullopt;
      return table;
    case PlayerMovementType::AUTO_COMPLETE: {
      if (cards.size() != 1) return std::nullopt;
      SolverTable without = table;
      if (!Take(without, to, cards)) return std::nullopt;
      if (!FitsBack(without, from, cards[0])) return table;  // the card stays home
      if (!Put(without, from, cards)) return std::nullopt;
      return without;
    }
    case PlayerMovementType::MAGIC_WAND: {
      if (cards.size() != 1 || from.kind != Spot::Kind::PILE || !Take(table, to, cards)) return std::nullopt;
      std::vector<SolverCard>& faceDown = table.piles[from.index].faceDown;
      const auto order = static_cast<std::size_t>(movement.oldCardOrder);
      if (movement.oldCardOrder < 0 || order > faceDown.size()) return std::nullopt;
      faceDown.insert(faceDown.begin() + static_cast<std::ptrdiff_t>(order), cards[0]);
      return table;
    }
    case PlayerMovementType::STOCK:
      // Listed stock top first, which is the waste's bottom first.
      if (from.kind != Spot::Kind::STOCK || to.kind != Spot::Kind::WASTE || !EndsWith(table.waste, cards)) {
        return std::nullopt;
      }
      table.waste.resize(table.waste.size() - cards.size());
      table.stock.insert(table.stock.end(), cards.rbegin(), cards.rend());
      return table;
    case PlayerMovementType::REPLENISH: {
      // The waste turned over: the stock is the old waste upside down.
      std::vector<SolverCard> waste(table.stock.rbegin(), table.stock.rend());
      if (from.kind != Spot::Kind::WASTE || to.kind != Spot::Kind::STOCK || !table.waste.empty() || waste != cards) {
        return std::nullopt;
      }
      table.waste = std::move(waste);
      table.stock.clear();
      return table;
    }
    default:
      return std::nullopt;
  }
}

std::vector<SolverTable> UndoHistory::Tables(const SolverTable& current, const std::vector<PlayerMovement>& movements,
                                             int maxPresses) {
  std::vector<SolverTable> tables{current};
  for (auto it = movements.rbegin(); it != movements.rend() && static_cast<int>(tables.size()) <= maxPresses; ++it) {
    if (it->playerMovementType == PlayerMovementType::TIP || it->playerMovementType == PlayerMovementType::UNDO) {
      continue;
    }
    std::optional<SolverTable> before = Before(tables.back(), *it);
    if (!before) break;
    tables.push_back(std::move(*before));
  }
  return tables;
}

}  // namespace klondike
