#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "game/GameScoreDatabase.h"
#include "game/GameScoreHandler.h"

using namespace klondike;

namespace {

struct ScoreChange {
  int last;
  int current;
  GameScoringType type;
  bool operator==(const ScoreChange&) const = default;
};

class GameScoreHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    handler_ = &scene_.CreateObject("GameHandler").AddComponent<GameScoreHandler>();
    handler_->SetGameScoreDatabase(&database_);
    handler_->SetOnScoreUpdateListener([this](int last, int current, GameScoringType type) {
      changes_.push_back({last, current, type});
      EXPECT_EQ(handler_->GetCurrentScore(), current) << "the score changes before the listener hears of it";
    });
  }

  engine::Scene scene_;
  GameScoreDatabase database_;
  GameScoreHandler* handler_ = nullptr;
  std::vector<ScoreChange> changes_;
};

struct EventCase {
  const char* name;
  std::function<void(GameScoreHandler&)> report;
  int points;
  GameScoringType type;
  int movements;
};

class GameScoreEventTest : public GameScoreHandlerTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(GameScoreEventTest, ChangesTheScoreAndMovementsAndTellsTheListener) {
  const EventCase& c = GetParam();
  handler_->SetCurrentScore(100);
  c.report(*handler_);
  EXPECT_EQ(handler_->GetCurrentScore(), 100 + c.points);
  EXPECT_EQ(handler_->GetCurrentMovements(), c.movements);
  EXPECT_EQ(changes_, (std::vector<ScoreChange>{{100, 100 + c.points, c.type}}));
}

INSTANTIATE_TEST_SUITE_P(
    StandardPoints, GameScoreEventTest,
    ::testing::Values(
        EventCase{"ToFoundation", [](GameScoreHandler& h) { h.OnMoveCardToFoundation(); }, 10,
                  GameScoringType::MOVE_CARD_TO_FOUNDATION, 0},
        EventCase{"FromFoundation", [](GameScoreHandler& h) { h.OnRemoveCardFromFoundation(); }, -15,
                  GameScoringType::REMOVE_CARD_FROM_FOUNDATION, 0},
        EventCase{"Reveal", [](GameScoreHandler& h) { h.OnPileCardReveal(); }, 5, GameScoringType::PILE_CARD_REVEAL, 0},
        EventCase{"WasteToTable", [](GameScoreHandler& h) { h.OnPutWasteCardOnTable(); }, 5,
                  GameScoringType::PUT_WASTE_CARD_ON_TABLE, 0},
        EventCase{"Tip", [](GameScoreHandler& h) { h.OnActivateTip(); }, -2, GameScoringType::USE_TIP, 0},
        EventCase{"Undo", [](GameScoreHandler& h) { h.OnActivateUndo(); }, -2, GameScoringType::USE_UNDO, 1},
        EventCase{"MagicWand", [](GameScoreHandler& h) { h.OnActivateMagicWand(); }, -250,
                  GameScoringType::USE_MAGIC_WAND, 0},
        EventCase{"ReplenishDrawOne", [](GameScoreHandler& h) { h.OnReplenishStock(DrawMode::ONE); }, -100,
                  GameScoringType::REPLENISH_STOCK_DRAW_ONE_MODE, 1},
        EventCase{"Vegas", [](GameScoreHandler& h) { h.OnVegasModeEnable(); }, -52, GameScoringType::ENABLE_VEGAS_MODE,
                  0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameScoreHandlerTest, MovesAndDrawsCountWithoutScoring) {
  handler_->OnMoveCard();
  handler_->OnBuyCard();
  EXPECT_EQ(handler_->GetCurrentMovements(), 2);
  EXPECT_EQ(handler_->GetCurrentScore(), 0);
  EXPECT_TRUE(changes_.empty());
}

TEST_F(GameScoreHandlerTest, DrawThreeReplenishesOneToFourAreFreeAndTheFifthCostsTwenty) {
  for (int i = 0; i < 4; ++i) handler_->OnReplenishStock(DrawMode::THREE);
  EXPECT_EQ(handler_->GetCurrentScore(), 0);
  EXPECT_TRUE(changes_.empty());
  handler_->OnReplenishStock(DrawMode::THREE);
  handler_->OnReplenishStock(DrawMode::THREE);
  EXPECT_EQ(handler_->GetCurrentScore(), -40);
  EXPECT_EQ(changes_.front(), (ScoreChange{0, -20, GameScoringType::REPLENISH_STOCK_DRAW_THREE_MODE}));
  EXPECT_EQ(handler_->GetCurrentMovements(), 6);
  EXPECT_EQ(handler_->GetStockReplenishes(), 6);
}

TEST_F(GameScoreHandlerTest, DrawOneReplenishCostsFromTheFirst) {
  handler_->OnReplenishStock(DrawMode::ONE);
  handler_->OnReplenishStock(DrawMode::ONE);
  EXPECT_EQ(handler_->GetCurrentScore(), -200);
  EXPECT_EQ(handler_->GetCurrentMovements(), 2);
}

TEST_F(GameScoreHandlerTest, ClearStartsTheFreeReplenishAllowanceAgain) {
  for (int i = 0; i < 5; ++i) handler_->OnReplenishStock(DrawMode::THREE);
  handler_->Clear();
  EXPECT_EQ(handler_->GetCurrentScore(), 0);
  EXPECT_EQ(handler_->GetCurrentMovements(), 0);
  handler_->OnReplenishStock(DrawMode::THREE);
  EXPECT_EQ(handler_->GetCurrentScore(), 0);
}

TEST_F(GameScoreHandlerTest, VegasMatchOpensAtMinusFiftyTwo) {
  handler_->OnVegasModeEnable();
  EXPECT_EQ(changes_, (std::vector<ScoreChange>{{0, -52, GameScoringType::ENABLE_VEGAS_MODE}}));
}

TEST_F(GameScoreHandlerTest, UndoOfAFoundationMoveKeepsItsPointsAndCostsTwo) {
  handler_->OnMoveCardToFoundation();
  handler_->OnMoveCard();
  handler_->OnActivateUndo();
  EXPECT_EQ(handler_->GetCurrentScore(), 8);
  EXPECT_EQ(handler_->GetCurrentMovements(), 2);
}

TEST_F(GameScoreHandlerTest, ListenerHearsAChangeOfZeroPoints) {
  database_.GameScore.TipCostPoints = 0;
  handler_->OnActivateTip();
  EXPECT_EQ(changes_, (std::vector<ScoreChange>{{0, 0, GameScoringType::USE_TIP}}));
}

TEST_F(GameScoreHandlerTest, ScoreGoesNegativeFreely) {
  for (int i = 0; i < 3; ++i) handler_->OnActivateMagicWand();
  EXPECT_EQ(handler_->GetCurrentScore(), -750);
}

// A resumed match or a score asset may hold any 32-bit value: the score and
// the counts stop at the ends of the range instead of wrapping.
TEST_F(GameScoreHandlerTest, ScoreAndCountsStopAtTheEndsOfTheirRange) {
  database_.GameScore.MoveCardToFoundationPoints = INT32_MAX;
  database_.GameScore.RemoveCardFromFoundationCostPoints = INT32_MIN;
  database_.GameScore.MagicWandCostPoints = INT32_MAX;
  handler_->SetCurrentScore(INT32_MAX - 5);
  handler_->SetCurrentMovements(INT32_MAX);
  handler_->OnMoveCardToFoundation();
  EXPECT_EQ(handler_->GetCurrentScore(), INT32_MAX);
  handler_->OnRemoveCardFromFoundation();  // a cost of INT32_MIN is a gain of 2^31
  EXPECT_EQ(handler_->GetCurrentScore(), INT32_MAX);
  EXPECT_EQ(handler_->GetTotalScore(0), INT32_MAX) << "with the time bonus on top";
  handler_->SetCurrentScore(INT32_MIN + 100);
  handler_->OnActivateMagicWand();
  EXPECT_EQ(handler_->GetCurrentScore(), INT32_MIN);
  EXPECT_EQ(changes_.back(), (ScoreChange{INT32_MIN + 100, INT32_MIN, GameScoringType::USE_MAGIC_WAND}));
  handler_->OnMoveCard();
  handler_->OnBuyCard();
  handler_->OnActivateUndo();
  handler_->OnReplenishStock(DrawMode::ONE);
  EXPECT_EQ(handler_->GetCurrentMovements(), INT32_MAX);
}

TEST_F(GameScoreHandlerTest, WorksWithoutListenerOrDatabase) {
  GameScoreHandler& bare = scene_.CreateObject("Bare").AddComponent<GameScoreHandler>();
  bare.OnMoveCardToFoundation();
  EXPECT_EQ(bare.GetCurrentScore(), 10);
}

// Time bonus: (duration, total, minimum, points, interval) -> bonus.
using BonusCase = std::tuple<int, int, int, int, int, int>;
class TimeBonusTest : public GameScoreHandlerTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(TimeBonusTest, ShrinksWithTimeDownToTheMinimum) {
  auto [seconds, total, minimum, points, interval, expected] = GetParam();
  database_.GameScore.TotalBonusTimeScore = total;
  database_.GameScore.MinimumBonusTimeScore = minimum;
  database_.GameScore.ScoreDeductionBasedOnTimePoints = points;
  database_.GameScore.ScoreDeductionIntervalInSeconds = interval;
  EXPECT_EQ(handler_->GetTimeBasedBonus(seconds), expected);
  handler_->SetCurrentScore(40);
  EXPECT_EQ(handler_->GetTotalScore(seconds), 40 + expected);
}

INSTANTIATE_TEST_SUITE_P(Bonus, TimeBonusTest,
                         ::testing::Values(BonusCase{0, 600, 0, 2, 1, 600}, BonusCase{299, 600, 0, 2, 1, 2},
                                           BonusCase{300, 600, 0, 2, 1, 0}, BonusCase{1000, 600, 0, 2, 1, 0},
                                           BonusCase{1000, 600, 0, 2, 0, 600},        // zero interval deducts nothing
                                           BonusCase{1000, 600, 50, 2, 1, 50},        // the minimum holds
                                           BonusCase{7, 600, 0, 2, 3, 596},           // 14 / 3 truncates to 4
                                           BonusCase{2000000000, 600, 0, 2, 1, 0}));  // no overflow

TEST(GameScoreDatabaseTest, AssetValuesReplaceTheInitialOnesAndMissingOnesStay) {
  GameScoreDatabase db = GameScoreDatabase::FromText(R"({"GameScore":{"TipCostPoints":7, "MagicWandCostPoints":1}})");
  GameScore expected;
  expected.TipCostPoints = 7;
  expected.MagicWandCostPoints = 1;
  EXPECT_EQ(db.GameScore, expected);
}

TEST(GameScoreDatabaseTest, EmptyOrDamagedAssetGivesTheInitialValues) {
  for (const char* text :
       {"", "{\"GameScore\":{\"TipCostPoints\":", "not json", "{\"GameScore\":{\"TipCostPoints\":\"x\"}}"}) {
    EXPECT_EQ(GameScoreDatabase::FromText(text).GameScore, GameScore{}) << text;
  }
}

TEST(GameScoreDatabaseTest, LoadsTheAssetByItsPathAndFallsBackWhenItIsMissing) {
  const auto root = std::filesystem::temp_directory_path() / ("klondike-score-asset-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Databases");
  engine::Resources::SetRoot(root);
  EXPECT_EQ(GameScoreDatabase::Load().GameScore, GameScore{});
  std::ofstream(root / "Databases" / "GameScoreDatabase.json") << R"({"GameScore":{"UndoCostPoints":9}})";
  EXPECT_EQ(GameScoreDatabase::Load().GameScore.UndoCostPoints, 9);
  engine::Resources::SetRoot({});
  std::filesystem::remove_all(root);
}

}  // namespace
