// Hand-built solver tables for the solver's tests, written the short way
// ("KH" is the king of hearts, "10D" the ten of diamonds; "*" marks the
// face-down part of a pile), and a replay of a solver's line on the real table,
// move by move through the game's own rules.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/DrawMode.h"
#include "game/solver/SolverMove.h"
#include "game/solver/SolverTable.h"

namespace klondike::testing_solver {

SolverCard Card(std::string_view shortName);
std::vector<SolverCard> Cards(std::string_view shortNames);

struct TableText {
  // Each pile as "faceDown... * faceUp...", bottom first; "" is an empty pile.
  std::vector<std::string> piles;
  // Bottom first: the last stock card is drawn next, the last waste card is playable.
  std::string stock;
  std::string waste;
};

// Every card not named lies on its foundation (suits on the foundations in the
// order SPADES, HEARTS, CLUBS, DIAMONDS, skipping empty ones); a suit whose
// missing cards are not its top ones fails the test.
SolverTable MakeTable(const TableText& text);

struct BruteForceRules {
  bool replenish = true;
  bool fromFoundations = true;
};

// Whether the table can be won, by trying every move a player can make, one
// draw at a time, with none of the solver's shortcuts; nullopt past maxTables.
std::optional<bool> BruteForceWinnable(const SolverTable& table, DrawMode drawMode, BruteForceRules rules = {},
                                       std::size_t maxTables = 3'000'000);

// Lays the table out on a real table, plays the line through the real stock,
// waste and validator, and tells what went wrong; empty when every move was
// legal and all 52 cards ended on the foundations.
std::string ReplayOnRealTable(const SolverTable& table, DrawMode drawMode, const std::vector<SolverMove>& line);

}  // namespace klondike::testing_solver
