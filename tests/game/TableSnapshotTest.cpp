#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/store/PreferenceStore.h"
#include "game/AutoplayPlanner.h"
#include "game/Deck.h"
#include "game/TableSnapshot.h"
#include "game/TableSpots.h"
#include "persistence/PreferenceKeys.h"
#include "persistence/Preferences.h"
#include "tests/game/TableFixture.h"

using namespace klondike;
using namespace klondike::testing;

namespace {

std::optional<std::string> FindRestoreProblemOf(const SavedGame& saved, const TableFixture& t) {
  return TableSnapshot::FindRestoreProblem(saved, *t.deck, *t.spots);
}

TEST(TableSnapshotTest, SavesEverySpotInStoredOrderAndReadsBackTheSame) {
  TableFixture t;
  t.Deal(42);
  t.TouchStock();
  ASSERT_TRUE(t.Settle());
  TableSnapshot::SaveGame(*t.spots, DrawMode::ONE, false, 12, 3, "00:41", 1, 42);

  const std::string text = engine::PlayerPrefs::GetString(PreferenceKeys::SAVED_GAME);
  EXPECT_EQ(text.rfind(R"({"Score":12,"Movements":3,"MagicWandClicks":1,"GameSeed":42,"TimeElapsed":"00:41",)"
                       R"("TableSpotsData":[{"name":"Stock","cards":[{"name":")",
                       0),
            0u)
      << text;
  EXPECT_NE(text.find(R"({"name":"Foundation4","cards":[]}],"DrawMode":1,"VegasMode":false})"), std::string::npos);

  auto saved = Preferences::GetSavedGame();
  ASSERT_TRUE(saved.has_value());
  std::vector<std::string> names;
  for (const TableSpotData& spot : saved->TableSpotsData) names.push_back(spot.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Stock", "Waste", "Pile1", "Pile2", "Pile3", "Pile4", "Pile5", "Pile6",
                                             "Pile7", "Foundation1", "Foundation2", "Foundation3", "Foundation4"}));
  EXPECT_EQ(saved->TableSpotsData,
            TableSnapshot::BuildTableSpotsData(TableSnapshot::SpotsInSaveOrder(*t.spots)));
  EXPECT_EQ(saved->TableSpotsData[1].cards.size(), 1u);
  EXPECT_TRUE(saved->TableSpotsData[1].cards[0].isFacedUp);
  EXPECT_EQ(saved->TableSpotsData[8].cards.size(), 7u);
  EXPECT_EQ(saved->TableSpotsData[8].cards[6].order, 6);
  EXPECT_EQ(FindRestoreProblemOf(*saved, t), std::nullopt);
}

struct DamageCase {
  const char* name;
  std::function<void(SavedGame&)> damage;
};

class RestoreCheck : public ::testing::TestWithParam<DamageCase> {};

TEST_P(RestoreCheck, RefusesASnapshotThatCannotBeLaidOut) {
  TableFixture t;
  t.Deal(5);
  SavedGame saved({}, DrawMode::ONE, false, 0, 0, "00:00", 0, 5);
  saved.TableSpotsData = TableSnapshot::BuildTableSpotsData(TableSnapshot::SpotsInSaveOrder(*t.spots));
  ASSERT_EQ(FindRestoreProblemOf(saved, t), std::nullopt);
  GetParam().damage(saved);
  auto problem = FindRestoreProblemOf(saved, t);
  ASSERT_TRUE(problem.has_value());
  EXPECT_FALSE(problem->empty());
}

// A table as play leaves it: a deal with the clubs' ace to three home and two
// cards drawn.
SavedGame PlayedTable(TableFixture& t) {
  t.Deal(5);
  for (const char* name : {"ACE CLUBS", "TWO CLUBS", "THREE CLUBS"}) t.Place(name, t.FoundationAt(0), true);
  for (int draw = 0; draw < 2; ++draw) {
    t.TouchStock();
    EXPECT_TRUE(t.Settle());
  }
  SavedGame saved({}, DrawMode::ONE, false, 0, 0, "00:00", 0, 5);
  saved.TableSpotsData = TableSnapshot::BuildTableSpotsData(TableSnapshot::SpotsInSaveOrder(*t.spots));
  // The clubs were taken from wherever the deal put them: their old spots
  // close up, as a move leaves them.
  for (TableSpotData& spot : saved.TableSpotsData) {
    for (std::size_t i = 0; i < spot.cards.size(); ++i) spot.cards[i].order = static_cast<int>(i);
  }
  return saved;
}

TableSpotData& SpotNamed(SavedGame& saved, const std::string& name) {
  for (TableSpotData& spot : saved.TableSpotsData) {
    if (spot.name == name) return spot;
  }
  throw std::invalid_argument(name);
}

// The first pile holding a face-down card under a face-up one.
TableSpotData& PileWithHiddenCards(SavedGame& saved) {
  for (TableSpotData& spot : saved.TableSpotsData) {
    if (spot.name.rfind("Pile", 0) == 0 && spot.cards.size() >= 2 && !spot.cards.front().isFacedUp) return spot;
  }
  throw std::logic_error("no pile with hidden cards");
}

void SwapCards(TableSpotData& spot, std::size_t a, std::size_t b) {
  std::swap(spot.cards[a].name, spot.cards[b].name);
  std::swap(spot.cards[a].isFacedUp, spot.cards[b].isFacedUp);
}

// Tables that no play leaves, only damage: each is refused with its reason.
struct BrokenTableCase {
  const char* name;
  std::function<void(SavedGame&)> damage;
  const char* reason;  // a part of the logged reason
};

class BrokenTable : public ::testing::TestWithParam<BrokenTableCase> {};

TEST_P(BrokenTable, IsRefusedWithItsReason) {
  TableFixture t;
  SavedGame saved = PlayedTable(t);
  ASSERT_EQ(FindRestoreProblemOf(saved, t), std::nullopt);
  GetParam().damage(saved);
  auto problem = FindRestoreProblemOf(saved, t);
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find(GetParam().reason), std::string::npos) << *problem;
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, BrokenTable,
    ::testing::Values(
        BrokenTableCase{"FaceDownOverFaceUpOnAPile",
                        [](SavedGame& s) {
                          TableSpotData& pile = PileWithHiddenCards(s);
                          SwapCards(pile, pile.cards.size() - 2, pile.cards.size() - 1);
                        },
                        "lies on a face-up card"},
        BrokenTableCase{"FoundationOutOfOrder",
                        [](SavedGame& s) { SwapCards(SpotNamed(s, "Foundation1"), 1, 2); },
                        "does not follow \"ACE CLUBS\""},
        BrokenTableCase{"FoundationNotFromTheAce",
                        [](SavedGame& s) {
                          TableSpotData& foundation = SpotNamed(s, "Foundation1");
                          foundation.cards.erase(foundation.cards.begin());
                          for (CardData& card : foundation.cards) --card.order;
                          TableSpotData& waste = SpotNamed(s, "Waste");
                          waste.cards.push_back({"ACE CLUBS", static_cast<int>(waste.cards.size()), true});
                        },
                        "does not follow the empty base"},
        BrokenTableCase{"FoundationOutOfSuit",
                        [](SavedGame& s) {
                          // The clubs' three and the spades' three change places.
                          for (TableSpotData& spot : s.TableSpotsData) {
                            for (CardData& card : spot.cards) {
                              if (card.name == "THREE SPADES") card.name = "THREE CLUBS";
                              else if (card.name == "THREE CLUBS") card.name = "THREE SPADES";
                            }
                          }
                        },
                        "\"THREE SPADES\" does not follow \"TWO CLUBS\""},
        BrokenTableCase{"FaceDownOnAFoundation",
                        [](SavedGame& s) { SpotNamed(s, "Foundation1").cards.back().isFacedUp = false; },
                        "face down"},
        BrokenTableCase{"FaceUpInTheStock", [](SavedGame& s) { SpotNamed(s, "Stock").cards[3].isFacedUp = true; },
                        "face up on the stock"},
        BrokenTableCase{"FaceDownOnTheWaste", [](SavedGame& s) { SpotNamed(s, "Waste").cards[0].isFacedUp = false; },
                        "face down on the waste"},
        BrokenTableCase{"OrderGap", [](SavedGame& s) { SpotNamed(s, "Pile7").cards[6].order = 7; },
                        "has the order 7 at place 6"},
        BrokenTableCase{"OrdersNotFromZero",
                        [](SavedGame& s) {
                          for (CardData& card : SpotNamed(s, "Stock").cards) ++card.order;
                        },
                        "has the order 1 at place 0"},
        BrokenTableCase{"SpotTwice",
                        [](SavedGame& s) {
                          // The seventh pile's top card stored as a second record of that pile.
                          TableSpotData& pile = SpotNamed(s, "Pile7");
                          TableSpotData again{"Pile7", {pile.cards.back()}};
                          pile.cards.pop_back();
                          s.TableSpotsData.push_back(again);
                        },
                        "the table spot \"Pile7\" is stored twice"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every snapshot the match stores on the way, at every frame of whole matches
// won with tips, a magic wand, an undo and auto-complete, and of random play
// with undos after it, is accepted: nothing play leaves is taken for damage.
TEST(TableSnapshotTest, NoSnapshotThatPlayStoresIsRefused) {
  int checked = 0;
  int won = 0;
  for (DrawMode mode : {DrawMode::ONE, DrawMode::THREE}) {
    for (int seed : {10, 24, 3, 7}) {
      TableFixture t(mode);
      std::string lastChecked;
      // Runs frames until the table rests, checking each new stored snapshot.
      auto settleChecking = [&](const std::string& step) {
        // A tip's solver thinks on its worker in wall time: on a loaded machine its
        // answer may take longer than the frames below run, so those frames do not count.
        const auto thinkingDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (int frame = 0; frame < 3000; ++frame) {
          if (t.gameHandler->IsThinkingAboutATip() && std::chrono::steady_clock::now() < thinkingDeadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            --frame;
          }
          const std::string text = engine::PlayerPrefs::GetString(PreferenceKeys::SAVED_GAME);
          if (!text.empty() && text != lastChecked) {
            lastChecked = text;
            auto saved = Preferences::GetSavedGame();
            ASSERT_TRUE(saved.has_value()) << step;
            ASSERT_EQ(FindRestoreProblemOf(*saved, t), std::nullopt) << step << "\n" << text;
            ++checked;
          }
          if (t.scene.Tweens().ActiveCount() == 0 && !t.AnyCardLifted() && Stock::StockEnable() &&
              Waste::WasteEnable() && !t.gameHandler->IsThinkingAboutATip()) {
            return;
          }
          t.Tick();
        }
        FAIL() << step << ": the table never rests";
      };
      t.table.gameHandlerObject->SetActive(true);
      Deck::SetChoosenGameSeed(seed);
      t.gameHandler->StartGame(ScreenID::MAIN, PlayerMode::SINGLEPLAYER);
      AutoplayPlanner planner(t.table);
      engine::Random random(static_cast<std::uint32_t>(seed));
      int magicWands = 0;
      for (int step = 0; step < 400 && !t.spots->AreFoundationsComplete(); ++step) {
        const std::string what = "seed " + std::to_string(seed) + " step " + std::to_string(step);
        ASSERT_NO_FATAL_FAILURE(settleChecking(what));
        AutoplayAction action = planner.Next();
        // The planner's solver reads the table on its worker first.
        while (action.kind == AutoplayAction::Kind::WAIT) {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          action = planner.Next();
        }
        if (action.kind != AutoplayAction::Kind::GIVE_UP) {
          AutoplayPlanner::PlayDirectly(action, t.table);
        } else if (random.Range(0, 3) == 0) {
          t.gameHandler->UseUndo();
        } else if (!t.PlayRandomAction(random, magicWands)) {
          break;
        }
        ASSERT_NO_FATAL_FAILURE(settleChecking(what));
      }
      won += t.spots->AreFoundationsComplete();
    }
  }
  EXPECT_GT(checked, 400);
  EXPECT_GE(won, 4) << "auto-complete, which takes cards from under others, ran to the end";
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, RestoreCheck,
    ::testing::Values(DamageCase{"UnknownSpot", [](SavedGame& s) { s.TableSpotsData[3].name = "Pile9"; }},
                      DamageCase{"UnknownCard", [](SavedGame& s) { s.TableSpotsData[0].cards[0].name = "ACE STARS"; }},
                      DamageCase{
                          "CardTwice",
                          [](SavedGame& s) { s.TableSpotsData[0].cards[1].name = s.TableSpotsData[0].cards[0].name; }},
                      DamageCase{"CardMissing", [](SavedGame& s) { s.TableSpotsData[0].cards.pop_back(); }},
                      DamageCase{"NoSpots", [](SavedGame& s) { s.TableSpotsData.clear(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
