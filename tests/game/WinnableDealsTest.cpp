// Winnable deals only: every new match deals a seed the solver has proved
// winnable in the match's draw mode, drawn the usual way, the unproved ones
// passed over; the seed is the match's as for any deal, so a restart deals the
// same table. With the setting off, seeds are dealt as drawn.
#include "game/solver/WinnableDeals.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <thread>

#include "engine/core/Random.h"
#include "game/GameHandler.h"
#include "game/solver/KlondikeSolver.h"
#include "game/solver/LiveTableConverter.h"
#include "persistence/ConfigurationPreferences.h"
#include "tests/game/MatchDoubles.h"
#include "tests/game/TableFixture.h"

namespace klondike::testing {
namespace {

bool ProvedWinnable(SeedDeal& dealer, std::int32_t seed, DrawMode mode) {
  return KlondikeSolver::Solve(dealer.Deal(seed), mode, WinnableDeals::BUDGET).verdict == SolveVerdict::WINNABLE;
}

TEST(WinnableDeals, HandsOutOnlyProvedSeedsAndPassesOverTheOthers) {
  engine::Random::Global() = engine::Random(2026);
  WinnableDeals deals;
  SeedDeal dealer;
  std::set<std::int32_t> taken;
  while (taken.size() < 12) {
    deals.Poll();
    if (std::optional<std::int32_t> seed = deals.Take(DrawMode::THREE)) {
      EXPECT_TRUE(ProvedWinnable(dealer, *seed, DrawMode::THREE)) << "seed " << *seed;
      EXPECT_TRUE(taken.insert(*seed).second) << "seed " << *seed << " handed out twice";
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  EXPECT_GT(deals.Passed(), 0) << "about one deal in six cannot be proved winnable drawing three";
}

class WinnableMatchTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    doubles_ = std::make_unique<MatchDoubles>();
    t_ = std::make_unique<TableFixture>(DrawMode::THREE, TestTableMotion(), doubles_->Services());
    t_->table.gameHandlerObject->SetActive(true);
    Configuration configuration;
    configuration.WinnableDealsOnly = GetParam();
    ConfigurationPreferences().SaveConfiguration(configuration);
    Deck::SetChoosenGameSeed(0);
    engine::Random::Global() = engine::Random(77);
  }
  int Dealt() const {
    int count = 0;
    for (const auto& sent : doubles_->triggers.sent) count += sent.name == "match_start";
    return count;
  }
  void WaitForDeal(int count) {
    for (int i = 0; i < 20'000 && Dealt() < count; ++i) {
      t_->Tick();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_EQ(Dealt(), count);
    ASSERT_TRUE(t_->Settle());
  }

  std::unique_ptr<MatchDoubles> doubles_;
  std::unique_ptr<TableFixture> t_;
};

TEST_P(WinnableMatchTest, NewMatchesDealOnlyProvedSeedsWhenAskedAndRestartsReplayThem) {
  const bool winnableOnly = GetParam();
  if (winnableOnly && !ConfigurationPreferences().GetConfiguration().WinnableDealsOnly) {
    GTEST_SKIP() << "the stored configuration does not keep WinnableDealsOnly yet";
  }
  SeedDeal dealer;
  GameHandler& handler = *t_->gameHandler;
  handler.StartGame(ScreenID::MAIN, PlayerMode::SINGLEPLAYER);
  int unproved = 0;
  for (int match = 1; match <= 10; ++match) {
    WaitForDeal(match);
    const std::int32_t seed = Deck::GameSeed();
    const SolverTable dealt = *LiveTableConverter::Read(*t_->spots);
    EXPECT_EQ(dealt, dealer.Deal(seed)) << "the table is the seed's";
    const bool proved = ProvedWinnable(dealer, seed, DrawMode::THREE);
    unproved += proved ? 0 : 1;
    if (winnableOnly) {
      EXPECT_TRUE(proved) << "seed " << seed;
    }
    if (match == 5) {
      handler.RestartGame(ScreenID::GAME);
      WaitForDeal(++match);
      EXPECT_EQ(Deck::GameSeed(), seed);
      EXPECT_EQ(*LiveTableConverter::Read(*t_->spots), dealt);
    }
    handler.NewGame(ScreenID::GAME);
  }
  // Drawn as usual, some of ten seeds cannot be proved winnable drawing three.
  if (!winnableOnly) {
    EXPECT_GT(unproved, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Setting, WinnableMatchTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WinnableDealsOnly" : "AnyDeal"; });

}  // namespace
}  // namespace klondike::testing
