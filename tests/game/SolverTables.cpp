#include "tests/game/SolverTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <unordered_set>

#include "game/Card.h"
#include "game/CardMoveValidator.h"
#include "game/Foundation.h"
#include "game/Pile.h"
#include "game/Stock.h"
#include "game/TableSpots.h"
#include "game/Waste.h"
#include "game/solver/LiveTableConverter.h"
#include "tests/game/TableFixture.h"

namespace klondike::testing_solver {

SolverCard Card(std::string_view shortName) {
  static constexpr std::string_view kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  static constexpr std::string_view kSuits = "SHCD";
  const std::string_view rank = shortName.substr(0, shortName.size() - 1);
  const std::size_t suit = kSuits.find(shortName.back());
  const auto found = std::find(std::begin(kRanks), std::end(kRanks), rank);
  EXPECT_TRUE(found != std::end(kRanks) && suit != std::string_view::npos) << "no card " << shortName;
  return SolverCard(static_cast<CardValue>(found - std::begin(kRanks) + 1), static_cast<CardSuit>(suit + 1));
}

std::vector<SolverCard> Cards(std::string_view shortNames) {
  std::vector<SolverCard> cards;
  std::istringstream words{std::string(shortNames)};
  for (std::string word; words >> word;) cards.push_back(Card(word));
  return cards;
}

SolverTable MakeTable(const TableText& text) {
  SolverTable table;
  std::vector<bool> placed(SolverCard::COUNT, false);
  auto place = [&placed](const std::vector<SolverCard>& cards) {
    for (SolverCard card : cards) placed[static_cast<std::size_t>(card.Index())] = true;
    return cards;
  };
  for (std::size_t i = 0; i < text.piles.size(); ++i) {
    const std::string& pile = text.piles[i];
    const std::size_t star = pile.find('*');
    if (star == std::string::npos) {
      table.piles[i].faceUp = place(Cards(pile));
    } else {
      table.piles[i].faceDown = place(Cards(std::string_view(pile).substr(0, star)));
      table.piles[i].faceUp = place(Cards(std::string_view(pile).substr(star + 1)));
    }
  }
  table.stock = place(Cards(text.stock));
  table.waste = place(Cards(text.waste));
  std::size_t slot = 0;
  for (int suit = 0; suit < 4; ++suit) {
    int count = 0;
    while (count < SolverCard::RANKS && !placed[static_cast<std::size_t>(suit * SolverCard::RANKS + count)]) ++count;
    for (int rank = count; rank < SolverCard::RANKS; ++rank) {
      EXPECT_TRUE(placed[static_cast<std::size_t>(suit * SolverCard::RANKS + rank)])
          << SolverCard::FromIndex(suit * SolverCard::RANKS + rank).ToString() << " would float over a gap";
    }
    if (count > 0) table.foundations[slot++] = {static_cast<CardSuit>(suit + 1), count};
  }
  EXPECT_EQ(table.Problem(), "");
  return table;
}

namespace {

// The brute force's table: piles bottom first with the number of face-down
// cards, the stock and waste bottom first, the cards home per suit.
struct PlainTable {
  std::array<std::vector<int>, SolverTable::PILES> piles;
  std::array<int, SolverTable::PILES> down{};
  std::vector<int> stock;
  std::vector<int> waste;
  std::array<int, 4> home{};

  // The same for tables whose piles differ only in order.
  std::string Text() const {
    std::array<std::string, SolverTable::PILES> pileTexts;
    for (std::size_t i = 0; i < piles.size(); ++i) {
      pileTexts[i] += static_cast<char>(down[i] + 1);
      for (int card : piles[i]) pileTexts[i] += static_cast<char>(card + 1);
    }
    std::sort(pileTexts.begin(), pileTexts.end());
    std::string text;
    for (const std::string& pile : pileTexts) text += pile + '|';
    for (int card : stock) text += static_cast<char>(card + 1);
    text += '|';
    for (int card : waste) text += static_cast<char>(card + 1);
    for (int count : home) text += static_cast<char>(count);
    return text;
  }
};

int Rank(int card) { return card % 13 + 1; }
bool Red(int card) { return card / 13 % 2 == 1; }

bool FitsPile(const std::vector<int>& pile, int card) {
  if (pile.empty()) return Rank(card) == 13;
  return Red(pile.back()) != Red(card) && Rank(pile.back()) == Rank(card) + 1;
}

bool FitsHome(const PlainTable& t, int card) { return t.home[static_cast<std::size_t>(card / 13)] + 1 == Rank(card); }

void TurnUp(PlainTable& t) {
  for (std::size_t i = 0; i < t.piles.size(); ++i) {
    if (!t.piles[i].empty() && t.down[i] == static_cast<int>(t.piles[i].size())) --t.down[i];
  }
}

std::vector<PlainTable> Next(const PlainTable& t, int drawCount, BruteForceRules rules) {
  std::vector<PlainTable> next;
  auto push = [&next](PlainTable n) {
    TurnUp(n);
    next.push_back(std::move(n));
  };
  if (!t.stock.empty()) {
    PlainTable n = t;
    for (int i = 0; i < drawCount && !n.stock.empty(); ++i) {
      n.waste.push_back(n.stock.back());
      n.stock.pop_back();
    }
    push(std::move(n));
  } else if (!t.waste.empty() && rules.replenish) {
    PlainTable n = t;
    n.stock.assign(t.waste.rbegin(), t.waste.rend());
    n.waste.clear();
    push(std::move(n));
  }
  if (!t.waste.empty()) {
    const int card = t.waste.back();
    if (FitsHome(t, card)) {
      PlainTable n = t;
      n.waste.pop_back();
      ++n.home[static_cast<std::size_t>(card / 13)];
      push(std::move(n));
    }
    for (std::size_t j = 0; j < t.piles.size(); ++j) {
      if (!FitsPile(t.piles[j], card)) continue;
      PlainTable n = t;
      n.waste.pop_back();
      n.piles[j].push_back(card);
      push(std::move(n));
    }
  }
  for (std::size_t i = 0; i < t.piles.size(); ++i) {
    const std::vector<int>& pile = t.piles[i];
    for (std::size_t k = static_cast<std::size_t>(t.down[i]); k < pile.size(); ++k) {
      if (k + 1 == pile.size() && FitsHome(t, pile[k])) {
        PlainTable n = t;
        n.piles[i].pop_back();
        ++n.home[static_cast<std::size_t>(pile[k] / 13)];
        push(std::move(n));
      }
      for (std::size_t j = 0; j < t.piles.size(); ++j) {
        if (j == i || !FitsPile(t.piles[j], pile[k])) continue;
        PlainTable n = t;
        n.piles[j].insert(n.piles[j].end(), pile.begin() + static_cast<std::ptrdiff_t>(k), pile.end());
        n.piles[i].resize(k);
        push(std::move(n));
      }
    }
  }
  for (int suit = 0; suit < 4 && rules.fromFoundations; ++suit) {
    const int count = t.home[static_cast<std::size_t>(suit)];
    if (count == 0) continue;
    const int card = suit * 13 + count - 1;
    for (std::size_t j = 0; j < t.piles.size(); ++j) {
      if (!FitsPile(t.piles[j], card)) continue;
      PlainTable n = t;
      --n.home[static_cast<std::size_t>(suit)];
      n.piles[j].push_back(card);
      push(std::move(n));
    }
  }
  return next;
}

}  // namespace

std::optional<bool> BruteForceWinnable(const SolverTable& table, DrawMode drawMode, BruteForceRules rules,
                                       std::size_t maxTables) {
  PlainTable start;
  for (std::size_t i = 0; i < table.piles.size(); ++i) {
    for (SolverCard card : table.piles[i].faceDown) start.piles[i].push_back(card.Index());
    for (SolverCard card : table.piles[i].faceUp) start.piles[i].push_back(card.Index());
    start.down[i] = static_cast<int>(table.piles[i].faceDown.size());
  }
  TurnUp(start);
  for (SolverCard card : table.stock) start.stock.push_back(card.Index());
  for (SolverCard card : table.waste) start.waste.push_back(card.Index());
  for (const SolverFoundation& foundation : table.foundations) {
    if (foundation.count > 0)
      start.home[static_cast<std::size_t>(static_cast<int>(foundation.suit) - 1)] = foundation.count;
  }
  std::unordered_set<std::string> seen{start.Text()};
  std::vector<PlainTable> stack{start};
  while (!stack.empty()) {
    const PlainTable t = std::move(stack.back());
    stack.pop_back();
    if (t.home == std::array<int, 4>{13, 13, 13, 13}) return true;
    std::vector<PlainTable> next = Next(t, static_cast<int>(drawMode), rules);
    // Tables with more cards home are tried first, so that wins come early.
    auto homeCards = [](const PlainTable& n) { return n.home[0] + n.home[1] + n.home[2] + n.home[3]; };
    std::stable_sort(next.begin(), next.end(),
                     [&](const PlainTable& x, const PlainTable& y) { return homeCards(x) < homeCards(y); });
    for (PlainTable& n : next) {
      if (seen.insert(n.Text()).second) stack.push_back(std::move(n));
    }
    if (seen.size() > maxTables) return std::nullopt;
  }
  return false;
}

namespace {

void LayOut(testing::TableFixture& live, const SolverTable& table) {
  live.ClearTable();
  const TableSpots& spots = *live.spots;
  for (std::size_t i = 0; i < table.piles.size(); ++i) {
    for (SolverCard card : table.piles[i].faceDown) live.Place(card.ToString(), *spots.Piles[i], false);
    for (SolverCard card : table.piles[i].faceUp) live.Place(card.ToString(), *spots.Piles[i], true);
  }
  for (std::size_t i = 0; i < table.foundations.size(); ++i) {
    for (int rank = 1; rank <= table.foundations[i].count; ++rank) {
      live.Place(SolverCard(static_cast<CardValue>(rank), table.foundations[i].suit).ToString(), *spots.Foundations[i],
                 true);
    }
  }
  for (SolverCard card : table.stock) live.Place(card.ToString(), *spots.StockSpot, false);
  for (SolverCard card : table.waste) live.Place(card.ToString(), *spots.WasteSpot, true);
}

std::string PlayOne(testing::TableFixture& live, const SolverMove& move) {
  const TableSpots& spots = *live.spots;
  if (move.kind != SolverMoveKind::MOVE) {
    const bool stockEmpty = spots.StockSpot->CardCount() == 0;
    if (stockEmpty != (move.kind == SolverMoveKind::REPLENISH)) return "the stock does not allow " + move.ToString();
    const int before = spots.WasteSpot->CardCount();
    live.TouchStock();
    if (!live.Settle()) return "the stock never settled";
    const int moved = move.kind == SolverMoveKind::DRAW ? spots.WasteSpot->CardCount() - before : before;
    if (moved != move.cardCount) return move.ToString() + " moved " + std::to_string(moved) + " cards";
    return {};
  }
  TableSpot* from = LiveTableConverter::SpotOf(spots, move.from);
  TableSpot* to = LiveTableConverter::SpotOf(spots, move.to);
  ::klondike::Card& card = live.CardNamed(move.card.ToString());
  if (card.GetTableSpot() != from) return move.ToString() + ": the card lies elsewhere";
  const std::vector<::klondike::Card*> onSpot = from->GetAllAttachedCards();
  const auto at = std::find(onSpot.begin(), onSpot.end(), &card);
  if (onSpot.end() - at != move.cardCount) return move.ToString() + ": another number of cards lies on it";
  CardMoveValidator validator;
  if (!validator.IsValidDrag(card) || !validator.IsValidMove(card, to, PlayerMovementType::DRAG_AND_DROP)) {
    return move.ToString() + " is refused by the rules";
  }
  live.PlayMove(card, *to, PlayerMovementType::DRAG_AND_DROP);
  if (!live.Settle()) return move.ToString() + " never settled";
  if (card.GetTableSpot() != to) return move.ToString() + " did not land";
  return {};
}

}  // namespace

std::string ReplayOnRealTable(const SolverTable& table, DrawMode drawMode, const std::vector<SolverMove>& line) {
  testing::TableFixture live(drawMode);
  LayOut(live, table);
  if (LiveTableConverter::Read(*live.spots) != table) return "the real table does not read back the same";
  for (std::size_t i = 0; i < line.size(); ++i) {
    const std::string problem = PlayOne(live, line[i]);
    if (!problem.empty()) return "move " + std::to_string(i + 1) + ": " + problem;
  }
  for (const Foundation* foundation : live.spots->Foundations) {
    if (foundation->CardCount() != SolverCard::RANKS) return "the line ends before every card is home";
  }
  return {};
}

}  // namespace klondike::testing_solver
