#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/JsonHelper.h"
#include "persistence/PreferenceKeys.h"
#include "persistence/Preferences.h"
#include "tests/persistence/StoreFixture.h"

using namespace klondike;
using engine::PlayerPrefs;

namespace {

SavedGame SampleGame() {
  return SavedGame({{"Stock", {}}, {"Pile1", {{"ACE SPADES", 0, false}, {"TWO HEARTS", 1, true}}}, {"Foundation1", {}}},
                   DrawMode::THREE, true, -52, 7, "03:07", 2, 12345);
}

const char* const kSampleGameText =
    R"({"Score":-52,"Movements":7,"MagicWandClicks":2,"GameSeed":12345,"TimeElapsed":"03:07",)"
    R"("TableSpotsData":[{"name":"Stock","cards":[]},{"name":"Pile1","cards":[{"name":"ACE SPADES","order":0,)"
    R"("isFacedUp":false},{"name":"TWO HEARTS","order":1,"isFacedUp":true}]},{"name":"Foundation1","cards":[]}],)"
    R"("DrawMode":3,"VegasMode":true})";

using PreferencesTest = StoreFixture;

TEST_F(PreferencesTest, EmptyStoreReadsAsTheFallbacks) {
  Stats stats = Preferences::GetStats();
  EXPECT_EQ(stats, Stats{});
  EXPECT_EQ(stats.Victories, 0);
  EXPECT_EQ(stats.BestTime, "--:--");
  EXPECT_EQ(stats.BestGameTime, "--:--");
  EXPECT_EQ(Preferences::GetSavedDrawMode(), DrawMode::ONE);
  EXPECT_FALSE(Preferences::IsVegasModeEnabled());
  EXPECT_TRUE(Preferences::GetPlayerMovements().empty());
  EXPECT_FALSE(Preferences::GetSavedGame().has_value());
  EXPECT_TRUE(warnings_.empty());
}

TEST_F(PreferencesTest, VegasModeIsOnOnlyForOne) {
  Preferences::SaveVegasMode(true);
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::VEGAS_MODE), 1);
  EXPECT_TRUE(Preferences::IsVegasModeEnabled());
  Preferences::SaveVegasMode(false);
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::VEGAS_MODE, -1), 0);
  for (int stored : {2, -1, 0}) {
    PlayerPrefs::SetInt(PreferenceKeys::VEGAS_MODE, stored);
    EXPECT_FALSE(Preferences::IsVegasModeEnabled()) << stored;
  }
}

TEST_F(PreferencesTest, DrawModeIsStoredAsItsCount) {
  Preferences::SaveDrawMode(DrawMode::THREE);
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::DRAW_MODE), 3);
  EXPECT_EQ(Preferences::GetSavedDrawMode(), DrawMode::THREE);
  PlayerPrefs::SetInt(PreferenceKeys::DRAW_MODE, 7);
  EXPECT_EQ(Preferences::GetSavedDrawMode(), DrawMode::ONE);
  EXPECT_EQ(warnings_.size(), 1u);
}

TEST_F(PreferencesTest, EmptyMovementListIsStoredAsAnEmptyArray) {
  Preferences::SavePlayerMovements({});
  EXPECT_EQ(PlayerPrefs::GetString(PreferenceKeys::PLAYER_MOVEMENTS), R"({"array":[]})");
  EXPECT_TRUE(Preferences::GetPlayerMovements().empty());
}

TEST_F(PreferencesTest, MovementListTextAndRoundTrip) {
  std::vector<PlayerMovementData> movements{
      {{"KING HEARTS", "QUEEN CLUBS"}, "Pile3", "Pile1", 1, true, 0},
      {{}, "", "", 3, false, 0},
      {{"FIVE DIAMONDS"}, "Pile2", "Foundation4", 4, false, 2},
  };
  Preferences::SavePlayerMovements(movements);
  EXPECT_EQ(PlayerPrefs::GetString(PreferenceKeys::PLAYER_MOVEMENTS),
            R"({"array":[{"carsdName":["KING HEARTS","QUEEN CLUBS"],"oldTableSpotName":"Pile3",)"
            R"("newTableSpotName":"Pile1","playerMovementType":1,"needsFlip":true,"oldCardOrder":0},)"
            R"({"carsdName":[],"oldTableSpotName":"","newTableSpotName":"","playerMovementType":3,)"
            R"("needsFlip":false,"oldCardOrder":0},{"carsdName":["FIVE DIAMONDS"],"oldTableSpotName":"Pile2",)"
            R"("newTableSpotName":"Foundation4","playerMovementType":4,"needsFlip":false,"oldCardOrder":2}]})");
  auto back = Preferences::GetPlayerMovements();
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[0].carsdName, movements[0].carsdName);
  EXPECT_TRUE(back[1].carsdName.empty());
  EXPECT_EQ(back[2].oldCardOrder, 2);
  EXPECT_EQ(back[2].newTableSpotName, "Foundation4");
}

TEST_F(PreferencesTest, MovementWithoutCardNameKeyReadsAsEmptyList) {
  PlayerPrefs::SetString(PreferenceKeys::PLAYER_MOVEMENTS, R"({"array":[{"playerMovementType":5}]})");
  auto back = Preferences::GetPlayerMovements();
  ASSERT_EQ(back.size(), 1u);
  EXPECT_TRUE(back[0].carsdName.empty());
  EXPECT_EQ(back[0].playerMovementType, 5);
}

TEST_F(PreferencesTest, SavedGameTextAndRoundTripWithEmptySpots) {
  Preferences::SaveGame(SampleGame().TableSpotsData, DrawMode::THREE, true, -52, 7, "03:07", 2, 12345);
  EXPECT_EQ(PlayerPrefs::GetString(PreferenceKeys::SAVED_GAME), kSampleGameText);
  auto back = Preferences::GetSavedGame();
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, SampleGame());
}

TEST_F(PreferencesTest, ReadingAllowsBlanksAndKeysInAnyOrder) {
  PlayerPrefs::SetString(PreferenceKeys::SAVED_GAME,
                         "{ \"VegasMode\" : true ,\n \"DrawMode\": 3, \"TableSpotsData\": [ {\"cards\": [ "
                         "{\"isFacedUp\": false, \"order\": 0, \"name\": \"ACE SPADES\"},{\"order\":1,\"isFacedUp\":"
                         "true,\"name\":\"TWO HEARTS\"} ], \"name\": \"Pile1\"}, {\"name\":\"Stock\",\"cards\":[]},"
                         "{\"cards\":[],\"name\":\"Foundation1\"}],\t\"TimeElapsed\": \"03:07\", \"GameSeed\": 12345,"
                         " \"MagicWandClicks\": 2, \"Movements\": 7, \"Score\": -52, \"Unknown\": [1, {\"a\": 2}] }");
  auto back = Preferences::GetSavedGame();
  ASSERT_TRUE(back.has_value());
  SavedGame expected = SampleGame();
  std::swap(expected.TableSpotsData[0], expected.TableSpotsData[1]);
  EXPECT_EQ(*back, expected);
}

TEST_F(PreferencesTest, StatsTextOfTheDefaultsAndRoundTrip) {
  Preferences::SaveStats(Stats{});
  EXPECT_EQ(PlayerPrefs::GetString(PreferenceKeys::STATS),
            R"({"Victories":0,"BestTime":"--:--","TotalTime":"--:--","AverageTime":"--:--","BestGameScore":0,)"
            R"("BestGameMovements":0,"BestGameTime":"--:--","FewestMovements":0,"VictoriesWithoutUndo":0,)"
            R"("VictoriesWithoutMagicWand":0,"VictoriesWithoutTip":0})");
  Stats stats;
  stats.Victories = 3;
  stats.BestTime = "02:10";
  stats.FewestMovements = 88;
  Preferences::SaveStats(stats);
  EXPECT_EQ(Preferences::GetStats(), stats);
}

TEST_F(PreferencesTest, RecordsFlushAtOnceAndSwitchesAndDeletionsWait) {
  Preferences::SaveStats(Stats{});
  EXPECT_FALSE(store_->HasUnflushedWrites());
  // A move's movement list waits for its saved game: both go in the one commit.
  Preferences::SavePlayerMovements({});
  EXPECT_TRUE(store_->HasUnflushedWrites());
  Preferences::SaveGame(SampleGame());
  EXPECT_FALSE(store_->HasUnflushedWrites());

  Preferences::SaveDrawMode(DrawMode::THREE);
  EXPECT_TRUE(store_->HasUnflushedWrites());
  store_->Flush();
  Preferences::SaveVegasMode(true);
  EXPECT_TRUE(store_->HasUnflushedWrites());
  store_->Flush();
  Preferences::ClearSavedGame();
  EXPECT_TRUE(store_->HasUnflushedWrites());
  store_->Flush();
  Preferences::ClearPlayerMovements();
  EXPECT_TRUE(store_->HasUnflushedWrites());
  EXPECT_FALSE(PlayerPrefs::HasKey(PreferenceKeys::SAVED_GAME));
  EXPECT_FALSE(PlayerPrefs::HasKey(PreferenceKeys::PLAYER_MOVEMENTS));
}

TEST_F(PreferencesTest, AMovesListAndSavedGameSurviveReopeningTheStoreTogether) {
  const std::vector<PlayerMovementData> movements{{{"KING HEARTS"}, "Pile3", "Pile1", 1, true, 0}};
  Preferences::SavePlayerMovements(movements);
  Preferences::SaveGame(SampleGame());
  PlayerPrefs::Use(nullptr);
  store_ = std::make_unique<engine::PreferenceStore>(folder_ / "prefs.db");
  PlayerPrefs::Use(store_.get());
  EXPECT_EQ(Preferences::GetPlayerMovements(), movements);
  ASSERT_TRUE(Preferences::GetSavedGame().has_value());
}

// Each step stores a list; the stored text is always the serialiser's text of the whole list.
TEST_F(PreferencesTest, MovementListTextBuiltOnTheLastOneIsTheWholeListsText) {
  auto move = [](int n, std::string card) {
    return PlayerMovementData{{std::move(card)}, "Pile" + std::to_string(n % 7 + 1), "Foundation1", n % 6, n % 2 == 0, n};
  };
  std::vector<PlayerMovementData> list;
  std::vector<std::vector<PlayerMovementData>> steps;
  for (int n = 0; n < 5; ++n) {  // moves one by one
    list.push_back(move(n, "ACE SPADES"));
    steps.push_back(list);
  }
  list.pop_back();  // an undo
  steps.push_back(list);
  list.push_back(move(9, "quote \" and \u00e9 \xff"));  // a new move after it, text to escape
  steps.push_back(list);
  list.back().needsFlip = !list.back().needsFlip;  // the last movement changed in place
  steps.push_back(list);
  list[1].oldCardOrder = 42;  // a change early in the list
  steps.push_back(list);
  steps.push_back({});  // a new match
  steps.push_back({move(3, "TEN CLUBS")});
  for (std::size_t i = 0; i < steps.size(); ++i) {
    Preferences::SavePlayerMovements(steps[i]);
    EXPECT_EQ(PlayerPrefs::GetString(PreferenceKeys::PLAYER_MOVEMENTS), JsonHelper::arrayToJson(steps[i])) << "step " << i;
    EXPECT_EQ(Preferences::GetPlayerMovements().size(), steps[i].size());
  }
}

TEST_F(PreferencesTest, FlushedSavedGameSurvivesReopeningTheStore) {
  Preferences::SaveGame(SampleGame());
  PlayerPrefs::Use(nullptr);
  store_ = std::make_unique<engine::PreferenceStore>(folder_ / "prefs.db");
  PlayerPrefs::Use(store_.get());
  auto back = Preferences::GetSavedGame();
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, SampleGame());
}

// Damaged stored text: every reader falls back, warns, and leaves the text alone.
struct DamagedCase {
  const char* key;
  const char* text;
};

class DamagedTextTest : public StoreFixture, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedTextTest, ReadsAsAbsentWithAWarningAndKeepsTheStoredText) {
  const DamagedCase& c = GetParam();
  PlayerPrefs::SetString(c.key, c.text);
  EXPECT_FALSE(Preferences::GetSavedGame().has_value());
  EXPECT_TRUE(Preferences::GetPlayerMovements().empty());
  EXPECT_EQ(Preferences::GetStats(), Stats{});
  EXPECT_EQ(warnings_.size(), 1u);
  EXPECT_EQ(PlayerPrefs::GetString(c.key), c.text);
}

std::string Truncated(const std::string& text, std::size_t keep) { return text.substr(0, keep); }
const std::string kTruncatedGame = Truncated(kSampleGameText, 120);

INSTANTIATE_TEST_SUITE_P(
    Damaged, DamagedTextTest,
    ::testing::Values(DamagedCase{PreferenceKeys::SAVED_GAME, kTruncatedGame.c_str()},
                      DamagedCase{PreferenceKeys::SAVED_GAME, "not json at all"},
                      DamagedCase{PreferenceKeys::SAVED_GAME, R"({"Score":"many"})"},
                      DamagedCase{PreferenceKeys::SAVED_GAME, R"({"TableSpotsData":{"name":"Pile1"}})"},
                      DamagedCase{PreferenceKeys::SAVED_GAME, R"({"DrawMode":2})"},
                      DamagedCase{PreferenceKeys::SAVED_GAME, R"([1,2,3])"},
                      DamagedCase{PreferenceKeys::PLAYER_MOVEMENTS, R"({"array":[{"carsdName":["ACE)"},
                      DamagedCase{PreferenceKeys::PLAYER_MOVEMENTS, R"({"array":{"carsdName":[]}})"},
                      DamagedCase{PreferenceKeys::PLAYER_MOVEMENTS, R"({"array":[{"needsFlip":"yes"}]})"},
                      DamagedCase{PreferenceKeys::PLAYER_MOVEMENTS, "\x01\x02garbage"},
                      DamagedCase{PreferenceKeys::STATS, R"({"Victories":1.5})"},
                      DamagedCase{PreferenceKeys::STATS, R"({"BestTime":12})"},
                      DamagedCase{PreferenceKeys::STATS, "{\"Victories\":"}));

TEST_F(PreferencesTest, IntegerStoredWhereTextBelongsReadsAsAbsent) {
  PlayerPrefs::SetInt(PreferenceKeys::SAVED_GAME, 5);
  PlayerPrefs::SetInt(PreferenceKeys::PLAYER_MOVEMENTS, 5);
  EXPECT_FALSE(Preferences::GetSavedGame().has_value());
  EXPECT_TRUE(Preferences::GetPlayerMovements().empty());
}

TEST(JsonHelperTest, WrapsABareList) {
  EXPECT_EQ(JsonHelper::arrayToJson(std::vector<int>{1, 2, 3}), R"({"array":[1,2,3]})");
  EXPECT_EQ(JsonHelper::arrayToJson(std::vector<std::string>{}), R"({"array":[]})");
  auto back = JsonHelper::getJsonArray<int>(R"({ "array" : [4, 5] })");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, (std::vector<int>{4, 5}));
  auto empty = JsonHelper::getJsonArray<int>("");
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->empty());
  EXPECT_FALSE(JsonHelper::getJsonArray<int>(R"({"array":["x"]})").has_value());
}

}  // namespace
