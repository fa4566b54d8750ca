#include "game/solver/SolverTable.h"

#include <bitset>

namespace klondike {

namespace {

std::string Cards(const std::vector<SolverCard>& cards) {
  std::string text;
  for (SolverCard card : cards) text += " [" + card.ToString() + "]";
  return text;
}

}  // namespace

std::string SolverTable::Problem() const {
  std::bitset<SolverCard::COUNT> seen;
  std::string problem;
  auto see = [&](SolverCard card) {
    if (card.Index() >= SolverCard::COUNT) {
      problem = "a card number out of range";
    } else if (seen.test(static_cast<std::size_t>(card.Index()))) {
      problem = card.ToString() + " lies twice";
    } else {
      seen.set(static_cast<std::size_t>(card.Index()));
    }
  };
  for (const SolverPile& pile : piles) {
    for (SolverCard card : pile.faceDown) see(card);
    for (SolverCard card : pile.faceUp) see(card);
  }
  for (SolverCard card : stock) see(card);
  for (SolverCard card : waste) see(card);
  for (const SolverFoundation& foundation : foundations) {
    if (foundation.count == 0) continue;
    if (foundation.suit == CardSuit::NONE || foundation.count < 0 || foundation.count > SolverCard::RANKS) {
      return "a foundation with " + std::to_string(foundation.count) + " cards of no suit or too many";
    }
    for (int rank = 1; rank <= foundation.count; ++rank) see(SolverCard(static_cast<CardValue>(rank), foundation.suit));
  }
  if (!problem.empty()) return problem;
  if (!seen.all()) return std::to_string(SolverCard::COUNT - seen.count()) + " cards lie nowhere";
  return {};
}

std::string SolverTable::ToString() const {
  std::string text;
  for (std::size_t i = 0; i < piles.size(); ++i) {
    text += "Pile" + std::to_string(i + 1) + ":" + Cards(piles[i].faceDown) + " |" + Cards(piles[i].faceUp) + "\n";
  }
  for (std::size_t i = 0; i < foundations.size(); ++i) {
    text += "Foundation" + std::to_string(i + 1) + ": " + std::string(CardSuitName(foundations[i].suit)) + " x" +
            std::to_string(foundations[i].count) + "\n";
  }
  text += "Stock:" + Cards(stock) + "\n";
  text += "Waste:" + Cards(waste) + "\n";
  return text;
}

}  // namespace klondike
