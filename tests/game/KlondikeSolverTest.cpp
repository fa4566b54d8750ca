#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/solver/KlondikeSolver.h"
#include "game/solver/SeedDeal.h"
#include "tests/game/SolverTables.h"

namespace klondike::testing_solver {
namespace {

constexpr SolverBudget kPlenty{.maxNodes = 20'000'000, .maxTime = std::chrono::minutes(5)};

SolverMove Move(SolverSpot from, SolverSpot to, std::string_view card, int count = 1) {
  return {SolverMoveKind::MOVE, from, to, Card(card), count};
}
constexpr SolverSpot kWaste{SolverSpotKind::WASTE, 0};
constexpr SolverSpot kStock{SolverSpotKind::STOCK, 0};
SolverSpot Pile(int index) { return {SolverSpotKind::PILE, index}; }
SolverSpot Foundation(int index) { return {SolverSpotKind::FOUNDATION, index}; }

bool Has(const std::vector<SolverMove>& line, auto&& predicate) {
  return std::any_of(line.begin(), line.end(), predicate);
}

struct OneMoveCase {
  const char* name;
  TableText table;
  std::vector<SolverMove> line;
};

TEST(KlondikeSolverTest, WinsWithTheLastCardWhereverItLies) {
  const std::vector<OneMoveCase> cases = {
      {"on a pile", {.piles = {"", "", "KH"}}, {Move(Pile(2), Foundation(1), "KH")}},
      {"on the waste", {.waste = "KH"}, {Move(kWaste, Foundation(1), "KH")}},
      {"in the stock",
       {.stock = "KH"},
       {{SolverMoveKind::DRAW, kStock, kWaste, {}, 1}, Move(kWaste, Foundation(1), "KH")}},
  };
  for (const OneMoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    const SolverTable table = MakeTable(c.table);
    for (DrawMode drawMode : {DrawMode::ONE, DrawMode::THREE}) {
      const SolveOutcome outcome = KlondikeSolver::Solve(table, drawMode, kPlenty);
      EXPECT_EQ(outcome.verdict, SolveVerdict::WINNABLE);
      EXPECT_EQ(outcome.line, c.line);
      EXPECT_EQ(ReplayOnRealTable(table, drawMode, outcome.line), "");
    }
  }
}

// A king covers the cards its own suit needs next; red cards cannot lie on
// each other, so only an empty pile can take the king away.
TEST(KlondikeSolverTest, AKingCoveringItsSuitNeedsAnEmptyPile) {
  const SolverTable blocked = MakeTable({.piles = {"10H 9D * KD", "JH", "QH", "KH", "10D", "JD", "QD"}});
  const SolverTable withRoom = MakeTable({.piles = {"10H 9D * KD", "JH", "QH", "KH", "10D", "QD * JD", ""}});
  for (DrawMode drawMode : {DrawMode::ONE, DrawMode::THREE}) {
    EXPECT_EQ(BruteForceWinnable(blocked, drawMode), false);
    EXPECT_EQ(KlondikeSolver::Solve(blocked, drawMode, kPlenty).verdict, SolveVerdict::LOST);
    const SolveOutcome outcome = KlondikeSolver::Solve(withRoom, drawMode, kPlenty);
    ASSERT_EQ(outcome.verdict, SolveVerdict::WINNABLE);
    EXPECT_TRUE(Has(outcome.line, [](const SolverMove& m) { return m.card == Card("KD") && m.to == Pile(6); }));
    EXPECT_EQ(ReplayOnRealTable(withRoom, drawMode, outcome.line), "");
  }
}

// Kings on top of four piles, twos on the other three, every ace and queen
// face down, and nothing in the stock fits anywhere.
TEST(KlondikeSolverTest, ADealWithoutAMoveIsLost) {
  const SolverTable table = MakeTable({
      .piles = {"KS", "AS * KH", "AH QS * KC", "AC QH 3S * KD", "AD QC 3H 3C * 2S", "QD 3D 4S 4H 4C * 2H",
                "4D 5S 5H 5C 5D 6S * 2C"},
      .stock = "2D 6H 6C 6D 7S 7H 7C 7D 8S 8H 8C 8D 9S 9H 9C 9D 10S 10H 10C 10D JS JH JC JD",
  });
  for (DrawMode drawMode : {DrawMode::ONE, DrawMode::THREE}) {
    EXPECT_EQ(BruteForceWinnable(table, drawMode), false);
    EXPECT_EQ(KlondikeSolver::Solve(table, drawMode, kPlenty).verdict, SolveVerdict::LOST);
  }
}

// The four of hearts covers the two; the only black fives are home, and the
// five of spades can come back onto the six of hearts.
TEST(KlondikeSolverTest, TakesACardBackFromAFoundationWhenOnlyThatWins) {
  const SolverTable table =
      MakeTable({.piles = {"2H * 4H", "6H", "3H", "5H"}, .stock = "6S 7S 8S 9S 10S JS QS KS 7H 8H 9H 10H JH QH KH"});
  EXPECT_EQ(BruteForceWinnable(table, DrawMode::ONE, {.fromFoundations = false}), false);
  EXPECT_EQ(BruteForceWinnable(table, DrawMode::ONE), true);
  const SolveOutcome outcome = KlondikeSolver::Solve(table, DrawMode::ONE, kPlenty);
  ASSERT_EQ(outcome.verdict, SolveVerdict::WINNABLE);
  EXPECT_TRUE(Has(outcome.line, [](const SolverMove& m) { return m.from.kind == SolverSpotKind::FOUNDATION; }));
  EXPECT_EQ(ReplayOnRealTable(table, DrawMode::ONE, outcome.line), "");
}

// The other hearts lie alone on the seven piles, so nothing else can move; the
// draws reach the two of hearts only after the waste has turned over once.
TEST(KlondikeSolverTest, DrawingThreeReplenishesWhenOnlyThatWins) {
  const SolverTable table =
      MakeTable({.piles = {"7H", "8H", "9H", "10H", "JH", "QH", "KH"}, .stock = "5H 6H 2H 3H", .waste = "4H"});
  EXPECT_EQ(BruteForceWinnable(table, DrawMode::THREE, {.replenish = false}), false);
  EXPECT_EQ(BruteForceWinnable(table, DrawMode::THREE), true);
  const SolveOutcome outcome = KlondikeSolver::Solve(table, DrawMode::THREE, kPlenty);
  ASSERT_EQ(outcome.verdict, SolveVerdict::WINNABLE);
  EXPECT_TRUE(Has(outcome.line, [](const SolverMove& m) { return m.kind == SolverMoveKind::REPLENISH; }));
  EXPECT_EQ(ReplayOnRealTable(table, DrawMode::THREE, outcome.line), "");
}

// A table late in a match: the suits home up to random heights, the other
// cards shuffled onto the piles (face down under one face-up card, and runs
// built on it), the waste and the stock.
SolverTable RandomLateTable(engine::Random& random, int cardsInPlay) {
  std::array<int, 4> home{13, 13, 13, 13};
  for (int left = cardsInPlay; left > 0;) {
    const int suit = random.Range(0, 4);
    if (home[static_cast<std::size_t>(suit)] == 0) continue;
    --home[static_cast<std::size_t>(suit)];
    --left;
  }
  std::vector<SolverCard> cards;
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = home[static_cast<std::size_t>(suit)]; rank < 13; ++rank)
      cards.push_back(SolverCard::FromIndex(suit * 13 + rank));
  }
  for (std::size_t i = cards.size(); i > 1; --i)
    std::swap(cards[i - 1], cards[static_cast<std::size_t>(random.Range(0, static_cast<int>(i)))]);
  SolverTable table;
  const int onPiles = random.Range(0, cardsInPlay + 1);
  const int onWaste = random.Range(0, cardsInPlay - onPiles + 1);
  std::size_t next = 0;
  for (int i = 0; i < onPiles; ++i)
    table.piles[static_cast<std::size_t>(random.Range(0, 7))].faceDown.push_back(cards[next++]);
  for (SolverPile& pile : table.piles) {
    if (pile.faceDown.empty()) continue;
    pile.faceUp.push_back(pile.faceDown.back());
    pile.faceDown.pop_back();
  }
  for (int i = 0; i < onWaste; ++i) table.waste.push_back(cards[next++]);
  for (; next < cards.size(); ++next) {
    // Half the cards that fit a pile build runs on it instead of lying in the stock.
    const SolverCard card = cards[next];
    auto fits = [card](const SolverPile& pile) {
      if (pile.faceUp.empty()) return pile.faceDown.empty() && card.Rank() == 13;
      const SolverCard top = pile.faceUp.back();
      return top.IsRed() != card.IsRed() && top.Rank() == card.Rank() + 1;
    };
    const auto pile = std::find_if(table.piles.begin(), table.piles.end(), fits);
    if (pile != table.piles.end() && random.Range(0, 2) == 0) {
      pile->faceUp.push_back(card);
    } else {
      table.stock.push_back(card);
    }
  }
  std::size_t slot = 0;
  for (int suit = 0; suit < 4; ++suit) {
    if (home[static_cast<std::size_t>(suit)] > 0)
      table.foundations[slot++] = {static_cast<CardSuit>(suit + 1), home[static_cast<std::size_t>(suit)]};
  }
  return table;
}

// The exhaustive search plays one draw at a time with every move the rules
// allow and none of the solver's shortcuts (safe moves, moves kept for when
// they pay, the talon's reachable positions, the quick proofs of a loss).
TEST(KlondikeSolverTest, AgreesWithAnExhaustiveSearchOnLateTables) {
  engine::Random random(20260419);
  int compared = 0;
  for (int round = 0; round < 160; ++round) {
    const SolverTable table = RandomLateTable(random, 9 + round % 5);
    ASSERT_EQ(table.Problem(), "");
    for (DrawMode drawMode : {DrawMode::ONE, DrawMode::THREE}) {
      const std::optional<bool> truth = BruteForceWinnable(table, drawMode);
      if (!truth) continue;
      const SolveOutcome outcome = KlondikeSolver::Solve(table, drawMode, kPlenty);
      ASSERT_EQ(outcome.verdict, *truth ? SolveVerdict::WINNABLE : SolveVerdict::LOST)
          << "draw " << static_cast<int>(drawMode) << "\n"
          << table.ToString();
      if (*truth && round % 8 == 0) {
        EXPECT_EQ(ReplayOnRealTable(table, drawMode, outcome.line), "");
      }
      ++compared;
    }
  }
  // Nearly every table is small enough for the exhaustive search.
  EXPECT_GT(compared, 300);
}

// The line of a real deal, from the seed's opening table to the last card
// home, played through the real stock, waste and rules.
TEST(KlondikeSolverTest, WinningLinesOfRealDealsPlayOnTheRealTable) {
  engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
  SeedDeal dealer;
  for (DrawMode drawMode : {DrawMode::ONE, DrawMode::THREE}) {
    int replayed = 0;
    for (std::int32_t seed = 1; seed <= 8; ++seed) {
      SCOPED_TRACE(seed);
      const SolverTable table = dealer.Deal(seed);
      const SolveOutcome outcome = KlondikeSolver::Solve(table, drawMode, kPlenty);
      ASSERT_NE(outcome.verdict, SolveVerdict::UNKNOWN);
      if (outcome.verdict != SolveVerdict::WINNABLE) continue;
      EXPECT_EQ(ReplayOnRealTable(table, drawMode, outcome.line), "");
      ++replayed;
    }
    EXPECT_GT(replayed, 0);
  }
}

// A lost deal whose search takes millions of tables.
SolverTable HardLostDeal() {
  engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
  return SeedDeal().Deal(26);
}

TEST(KlondikeSolverTest, StopsPartwayWhenCancelled) {
  const std::atomic<bool> cancel{true};
  const SolveOutcome outcome = KlondikeSolver::Solve(HardLostDeal(), DrawMode::THREE, kPlenty, &cancel);
  EXPECT_EQ(outcome.verdict, SolveVerdict::UNKNOWN);
  EXPECT_TRUE(outcome.cancelled);
  EXPECT_GT(outcome.nodes, 0);
  EXPECT_LT(outcome.nodes, 10'000);
}

TEST(KlondikeSolverTest, AnswersUnknownWhenTheBudgetRunsOut) {
  for (const SolverBudget budget :
       {SolverBudget{.maxNodes = 50'000, .maxTime = std::chrono::minutes(5)},
        SolverBudget{.maxNodes = kPlenty.maxNodes, .maxTime = std::chrono::milliseconds(0)}}) {
    const SolveOutcome outcome = KlondikeSolver::Solve(HardLostDeal(), DrawMode::THREE, budget);
    EXPECT_EQ(outcome.verdict, SolveVerdict::UNKNOWN);
    EXPECT_FALSE(outcome.cancelled);
    EXPECT_TRUE(outcome.line.empty());
    EXPECT_LE(outcome.nodes, budget.maxNodes);
  }
}

}  // namespace
}  // namespace klondike::testing_solver
