// The match handler's flows on the instant table, with recording stand-ins
// for everything above it: new, restarted and resumed matches with their
// triggers, the saves, the tools, leaving, the end routine and the banner rule.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/GameHandler.h"
#include "game/GameTimeController.h"
#include "game/TableSnapshot.h"
#include "persistence/ConfigurationPreferences.h"
#include "persistence/PreferenceKeys.h"
#include "persistence/Preferences.h"
#include "persistence/StatsHandler.h"
#include "persistence/TimeUtils.h"
#include "tests/game/MatchDoubles.h"
#include "tests/game/TableFixture.h"

namespace klondike::testing {
namespace {

std::vector<std::string> Keys(const TriggerParameterMap& params) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : params) keys.push_back(key);
  return keys;
}

// A table and its match handler on the instant motion, switched on as the
// game screen switches it on.
class MatchTest : public ::testing::Test {
 protected:
  void SetUp() override { MakeTable(); }
  void TearDown() override { engine::Log::SetListener(nullptr, nullptr); }

  void MakeTable() {
    t_.reset();
    doubles_ = std::make_unique<MatchDoubles>();
    t_ = std::make_unique<TableFixture>(DrawMode::ONE, TestTableMotion(), doubles_->Services());
    t_->table.gameHandlerObject->SetActive(true);
  }
  GameHandler& handler() { return *t_->gameHandler; }
  // A tip on a whole table answers a few frames later, once the solver has read it.
  void UseTipAndWait() {
    int done = 0;
    handler().UseTip([&done] { ++done; });
    for (int i = 0; i < 10'000 && done == 0; ++i) {
      t_->Tick();
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    ASSERT_EQ(done, 1);
  }
  GameTimeController& timer() { return *t_->table.gameTimeController; }
  MatchDoubles& d() { return *doubles_; }

  void StartNew(int seed) {
    Deck::SetChoosenGameSeed(seed);
    handler().StartGame(ScreenID::MAIN, PlayerMode::SINGLEPLAYER);
  }
  // The saved game the handler would store for the table as it is now.
  SavedGame Live() const {
    return SavedGame(TableSnapshot::BuildTableSpotsData(TableSnapshot::SpotsInSaveOrder(*t_->spots)),
                     Preferences::GetSavedDrawMode(), Preferences::IsVegasModeEnabled(),
                     t_->score->GetCurrentScore(), t_->score->GetCurrentMovements(),
                     TimeUtils::TimeInSecondsToString(t_->table.gameTimeController->CurrentTime()),
                     t_->gameHandler->MagicWandClicks, Deck::GameSeed());
  }
  SavedGame Stored() const {
    auto saved = Preferences::GetSavedGame();
    return saved ? *saved : SavedGame{};
  }
  // A legal drag the table offers now, or none.
  std::optional<Move> AnyMove() const {
    auto moves = t_->LegalMoves();
    if (moves.empty()) return std::nullopt;
    return moves.front();
  }
  void CountProblems() {
    engine::Log::SetListener(
        [](engine::LogLevel level, std::string_view, void* self) {
          if (level != engine::LogLevel::Info) ++static_cast<MatchTest*>(self)->problems_;
        },
        this);
  }

  std::unique_ptr<MatchDoubles> doubles_;
  std::unique_ptr<TableFixture> t_;
  int problems_ = 0;
};

// ============================================================================
// starting
// ============================================================================

TEST_F(MatchTest, ANewMatchIsDealtSentAndReadyWithTheSettingsInItsTrigger) {
  Configuration settings;
  settings.MoveByTouching = false;
  settings.BackgroundType = BackgroundType::LEATHER_BROWN;
  settings.CardBackType = CardBackType::DARK;
  ConfigurationPreferences().SaveConfiguration(settings);
  Preferences::SaveDrawMode(DrawMode::THREE);
  StartNew(4242);

  ASSERT_EQ(d().triggers.Names(), (std::vector<std::string>{"match_start"}));
  const TriggerParameterMap& params = *d().triggers.sent[0].params;
  EXPECT_EQ(Keys(params), (std::vector<std::string>{"game_seed", "game_mode", "screen", "speed_animation", "tap",
                                                    "right_mode", "sfx_on", "music_on", "background_table",
                                                    "foreground_card", "background_card"}));
  EXPECT_EQ(params.at("game_seed"), "4242");
  EXPECT_EQ(params.at("game_mode"), "THREE");
  EXPECT_EQ(params.at("screen"), "MAIN");
  EXPECT_EQ(params.at("speed_animation"), "NORMAL");
  EXPECT_EQ(params.at("tap"), "False");
  EXPECT_EQ(params.at("right_mode"), "True");
  EXPECT_EQ(params.at("background_table"), "LEATHER_BROWN");
  EXPECT_EQ(params.at("foreground_card"), "CLASSIC");
  EXPECT_EQ(params.at("background_card"), "DARK");

  // Dealt: 24 on the stock, pile i with i + 1 cards of which only the top is up.
  EXPECT_EQ(t_->stock->CardCount(), 24);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(t_->PileAt(i).CardCount(), i + 1);
    EXPECT_EQ(t_->PileAt(i).GetRevealedCards().size(), 1u);
  }
  // Ready: input on, the game saved, the clock running, the tools shown.
  EXPECT_TRUE(d().switches.ui && d().switches.card);
  EXPECT_EQ(Stored(), Live());
  EXPECT_EQ(Stored().GameSeed, 4242);
  EXPECT_TRUE(timer().IsTimerRunning());
  EXPECT_EQ(d().view.bottomPanel, true);
  EXPECT_EQ(d().view.wandsLeft.back(), "3");
  EXPECT_EQ(d().camera.flatViews, 1);
}

TEST_F(MatchTest, InputStaysOffThroughTheOpeningShow) {
  bool inputOffWhileDealing = false;
  d().shows.beforeDeal = [&] { inputOffWhileDealing = !d().switches.ui && !d().switches.card; };
  StartNew(7);
  EXPECT_TRUE(inputOffWhileDealing);
  EXPECT_TRUE(d().switches.ui && d().switches.card);
}

TEST_F(MatchTest, AVegasMatchOpensAtMinus52BeforeTheDeal) {
  Preferences::SaveVegasMode(true);
  int scoreAtTheDeal = 0;
  d().shows.beforeDeal = [&] { scoreAtTheDeal = t_->score->GetCurrentScore(); };
  StartNew(7);
  EXPECT_EQ(scoreAtTheDeal, -52);
  EXPECT_EQ(Stored().Score, -52);
  EXPECT_TRUE(Stored().VegasMode);
  ASSERT_FALSE(d().balloon.starts.empty());
  EXPECT_EQ(d().balloon.starts.back().to, -52);
}

// NewGame and RestartGame send match_quit first only when asked from the game
// screen; a restart keeps the seed and sends the same parameters twice.
TEST_F(MatchTest, NewGameAndRestartSendTheirTriggersInOrder) {
  struct Case {
    const char* what;
    bool restart;
    ScreenID from;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"new game from the game screen", false, ScreenID::GAME, {"match_quit", "match_start"}},
      {"new game from the end-game screen", false, ScreenID::END_GAME, {"match_start"}},
      {"restart from the game screen", true, ScreenID::GAME, {"match_quit", "match_start"}},
      {"restart from the end-game screen", true, ScreenID::END_GAME, {"match_start"}},
  };
  for (const Case& c : cases) {
    MakeTable();
    StartNew(31);
    handler().MagicWandClicks = 2;
    d().triggers.sent.clear();
    if (c.restart) {
      handler().RestartGame(c.from);
    } else {
      handler().NewGame(c.from);
    }
    ASSERT_EQ(d().triggers.Names(), c.names) << c.what;
    const TriggerParameterMap& start = *d().triggers.sent.back().params;
    EXPECT_EQ(start.at("screen"), "GAME") << c.what;
    if (c.from == ScreenID::GAME) {
      const TriggerParameterMap& quit = *d().triggers.sent.front().params;
      EXPECT_EQ(quit.at("game_seed"), "31") << c.what;
      EXPECT_EQ(quit.at("screen"), "GAME") << c.what;
      EXPECT_EQ(Keys(quit).back(), "magic_wand_click") << c.what;
      EXPECT_EQ(quit.at("magic_wand_click"), "2") << c.what;
    }
    // A restart deals the same seed again; a new game draws another.
    EXPECT_EQ(start.at("game_seed") == "31", c.restart) << c.what;
    EXPECT_EQ(start.count("magic_wand_click") == 1, c.restart && c.from == ScreenID::GAME) << c.what;
    EXPECT_EQ(handler().MagicWandClicks, 0) << c.what;
    EXPECT_EQ(Deck::ChoosenGameSeed(), c.restart ? 31 : 0) << c.what;
  }
}

TEST_F(MatchTest, ARestartDealsTheSameTable) {
  StartNew(58);
  const TableState dealt = t_->State();
  t_->TouchStock();
  if (auto move = AnyMove()) t_->PlayMove(*move->card, *move->destination, PlayerMovementType::DRAG_AND_DROP);
  ASSERT_NE(t_->State(), dealt);
  handler().RestartGame(ScreenID::GAME);
  EXPECT_EQ(t_->State(), dealt);
}

// A seed chosen for the next deal (a development build's seed row, the
// scripted player's deal) does not outlive a resumed match: its restart
// replays the resumed match's own deal.
TEST_F(MatchTest, ARestartOfAResumedMatchDealsItsOwnSeedNotAChosenOne) {
  StartNew(58);
  const TableState dealt58 = t_->State();
  handler().SaveGame();
  const SavedGame stored = Stored();
  MakeTable();
  Deck::SetChoosenGameSeed(77);
  handler().StartSavedGame(stored, ScreenID::MAIN);
  handler().RestartGame(ScreenID::GAME);
  EXPECT_EQ(Deck::GameSeed(), 58);
  EXPECT_EQ(t_->State(), dealt58);
}

// ============================================================================
// resuming
// ============================================================================

TEST_F(MatchTest, AResumedMatchKeepsItsTableScoreMovementsTimeSeedWandPressesAndUndoHistory) {
  StartNew(77);
  for (int i = 0; i < 4; ++i) t_->TouchStock();
  if (auto move = AnyMove()) t_->PlayMove(*move->card, *move->destination, PlayerMovementType::DRAG_AND_DROP);
  handler().UseMagicWand(nullptr);
  UseTipAndWait();
  t_->TouchStock();
  handler().MagicWandClicks = 5;
  t_->RunFor(65.0f);
  handler().SaveGame();
  const std::string savedText = engine::PlayerPrefs::GetString(PreferenceKeys::SAVED_GAME, "");
  const std::string movementsText = engine::PlayerPrefs::GetString(PreferenceKeys::PLAYER_MOVEMENTS, "");
  const TableState before = t_->State();
  const int score = t_->score->GetCurrentScore();
  const int movements = t_->score->GetCurrentMovements();
  ASSERT_GE(t_->movements->GetAllMovements(PlayerMovementType::MAGIC_WAND).size(), 1u);
  handler().UseUndo();
  const TableState afterUndo = t_->State();

  // Another run of the game, the same stored texts.
  MakeTable();
  engine::PlayerPrefs::SetString(PreferenceKeys::SAVED_GAME, savedText);
  engine::PlayerPrefs::SetString(PreferenceKeys::PLAYER_MOVEMENTS, movementsText);
  Deck::SetGameSeed(0);
  handler().StartSavedGame(*Preferences::GetSavedGame(), ScreenID::MAIN);

  EXPECT_EQ(t_->State(), before);
  EXPECT_EQ(t_->score->GetCurrentScore(), score);
  EXPECT_EQ(t_->score->GetCurrentMovements(), movements);
  const std::string stored = Stored().TimeElapsed;
  EXPECT_EQ(TimeUtils::TimeInSecondsToString(timer().CurrentTime()), stored);
  EXPECT_NEAR(TimeUtils::StringToTimeInSeconds(stored), 65.0, 1.0);
  EXPECT_TRUE(timer().IsTimerRunning());
  EXPECT_EQ(Deck::GameSeed(), 77);
  EXPECT_EQ(handler().MagicWandClicks, 5);
  EXPECT_EQ(d().view.scoreText, score);
  EXPECT_EQ(d().view.movementsText, movements);
  ASSERT_EQ(d().triggers.Names(), (std::vector<std::string>{"match_continue"}));
  EXPECT_EQ(d().triggers.sent[0].params->at("game_seed"), "77");
  EXPECT_EQ(d().triggers.sent[0].params->at("screen"), "MAIN");
  handler().UseUndo();
  EXPECT_EQ(t_->State(), afterUndo);
}

TEST_F(MatchTest, ASavedGameThatCannotBeLaidOutStartsAFreshMatch) {
  StartNew(12);
  handler().SaveGame();
  const SavedGame good = Stored();
  struct Case {
    const char* what;
    std::function<void()> damage;
  };
  const Case cases[] = {
      {"a card no deck has",
       [&] {
         SavedGame broken = good;
         broken.TableSpotsData[0].cards[0].name = "ELEVEN SPADES";
         Preferences::SaveGame(broken);
       }},
      {"a face-up card in the stock, which only damage leaves",
       [&] {
         SavedGame broken = good;
         broken.TableSpotsData[0].cards[0].isFacedUp = true;
         Preferences::SaveGame(broken);
       }},
      {"a movement naming a card no deck has",
       [&] {
         Preferences::SaveGame(good);
         engine::PlayerPrefs::SetString(
             PreferenceKeys::PLAYER_MOVEMENTS,
             R"({"array":[{"carsdName":["ELEVEN SPADES"],"oldTableSpotName":"Pile1","newTableSpotName":"Pile2",)"
             R"("playerMovementType":1,"needsFlip":false,"oldCardOrder":0}]})");
       }},
  };
  for (const Case& c : cases) {
    MakeTable();
    c.damage();
    CountProblems();
    problems_ = 0;
    handler().StartSavedGame(*Preferences::GetSavedGame(), ScreenID::MAIN);
    EXPECT_GE(problems_, 1) << c.what << ": the refusal is logged";
    EXPECT_EQ(d().triggers.Names(), (std::vector<std::string>{"match_start"})) << c.what;
    EXPECT_EQ(t_->stock->CardCount(), 24) << c.what;
    EXPECT_EQ(Stored(), Live()) << c.what << ": the new match is the stored one";
    EXPECT_TRUE(d().switches.ui && d().switches.card) << c.what;
  }
}

// A stored table that play never leaves is damage: the resume says why in the
// log and deals a fresh match instead of laying it out.
TEST_F(MatchTest, AStoredTablePlayCannotLeaveIsRefusedWithItsReasonAndAFreshMatchIsDealt) {
  struct Damage {
    const char* what;
    const char* reason;
    void (*apply)(SavedGame&);
  };
  const Damage damages[] = {
      {"a face-up card in the stock", "face up", [](SavedGame& g) { g.TableSpotsData[0].cards.back().isFacedUp = true; }},
      {"an order gap", "order", [](SavedGame& g) { g.TableSpotsData[0].cards.back().order += 1; }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    MakeTable();
    StartNew(77);
    const auto move = AnyMove();
    ASSERT_TRUE(move);
    t_->PlayMove(*move->card, *move->destination, PlayerMovementType::DRAG_AND_DROP);
    SavedGame damaged = Stored();
    ASSERT_EQ(damaged.TableSpotsData[0].name, "Stock");
    damage.apply(damaged);

    MakeTable();
    std::vector<std::string> warnings;
    engine::Log::SetListener(
        [](engine::LogLevel level, std::string_view message, void* out) {
          if (level == engine::LogLevel::Warning) static_cast<std::vector<std::string>*>(out)->emplace_back(message);
        },
        &warnings);
    handler().StartSavedGame(damaged, ScreenID::MAIN);
    engine::Log::SetListener(nullptr, nullptr);

    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("cannot be resumed"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(damage.reason), std::string::npos) << warnings[0];
    EXPECT_EQ(d().triggers.Names(), (std::vector<std::string>{"match_start"}));
    EXPECT_EQ(t_->stock->CardCount(), 24);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(t_->PileAt(i).CardCount(), i + 1);
    EXPECT_EQ(t_->score->GetCurrentMovements(), 0);
    EXPECT_EQ(Stored(), Live()) << "the fresh match is what is stored now";
  }
}

// A match left while a move's uncovered card was turning up stored it face down
// on top of its pile: the resume finishes the turn and stores the table so.
TEST_F(MatchTest, AResumeFinishesTheTurnOfAnUncoveredCardThatWasStoredFaceDown) {
  StartNew(77);
  SavedGame saved = Stored();
  TableSpotData& pile = saved.TableSpotsData[3];
  ASSERT_EQ(pile.name, "Pile2");
  ASSERT_EQ(pile.cards.size(), 2u);
  pile.cards.back().isFacedUp = false;
  const std::string top = pile.cards.back().name;

  MakeTable();
  CountProblems();
  handler().StartSavedGame(saved, ScreenID::MAIN);
  EXPECT_EQ(problems_, 0);
  EXPECT_EQ(t_->PileAt(1).GetTopCard(), &t_->CardNamed(top));
  EXPECT_TRUE(t_->CardNamed(top).IsFacedUp());
  EXPECT_FALSE(t_->PileAt(1).GetTopCards(2).back()->IsFacedUp());
  EXPECT_EQ(Stored(), Live());
  EXPECT_EQ(d().triggers.Names(), (std::vector<std::string>{"match_continue"}));
}

TEST_F(MatchTest, AResumedTableThatCanFinishByItselfIsOfferedAtOnce) {
  // Everything face up, the stock empty and one card on the waste.
  t_->ClearTable();
  t_->Place("KING HEARTS", *t_->waste, true);
  int lane = 0;
  for (Card* card : t_->deck->GetAllCards()) {
    if (!card->GetTableSpot()) t_->Place(card->Owner().Name(), t_->PileAt(lane++ % 7), true);
  }
  handler().SaveGame();
  const SavedGame saved = Stored();
  MakeTable();
  handler().StartSavedGame(saved, ScreenID::MAIN);
  EXPECT_EQ(d().events.autoCompleteOffers, 1);
}

// ============================================================================
// saving
// ============================================================================

// After each moment the stored game is the table as it is: the match ready, a
// landed move, a draw, a replenish, a tip, a magic wand, an undo, leaving.
TEST_F(MatchTest, TheGameIsSavedAtEveryMomentOfTheMatch) {
  StartNew(77);
  EXPECT_EQ(Stored(), Live()) << "ready";
  const auto move = AnyMove();
  ASSERT_TRUE(move);
  t_->PlayMove(*move->card, *move->destination, PlayerMovementType::DRAG_AND_DROP);
  EXPECT_EQ(Stored(), Live()) << "a landed move";
  t_->RunFor(2.0f);  // the clock moves on; the next moment saves it
  t_->TouchStock();
  EXPECT_EQ(Stored(), Live()) << "a draw";
  while (t_->stock->CardCount() > 0) t_->TouchStock();
  t_->TouchStock();
  ASSERT_EQ(t_->movements->GetAllMovements().back().playerMovementType, PlayerMovementType::REPLENISH);
  EXPECT_EQ(Stored(), Live()) << "a replenish";
  UseTipAndWait();
  EXPECT_EQ(Stored(), Live()) << "a tip";
  handler().UseMagicWand(nullptr);
  ASSERT_EQ(t_->movements->GetAllMovements(PlayerMovementType::MAGIC_WAND).size(), 1u);
  EXPECT_EQ(Stored(), Live()) << "a magic wand";
  handler().UseUndo();
  EXPECT_EQ(Stored(), Live()) << "an undo";
  t_->RunFor(3.0f);
  const SavedGame leaving = Live();
  handler().AbandonGame();
  EXPECT_EQ(Stored(), leaving) << "abandoning";
}

// The stock tip runs for a while before anything else saves: its cost is in
// the stored score at once.
TEST_F(MatchTest, AStockTipIsStoredWithItsCost) {
  t_->ClearTable();
  handler().SetListeners();
  t_->Place("KING HEARTS", *t_->stock, false);
  t_->Place("QUEEN HEARTS", t_->PileAt(0), true);
  TableSpot* destination = nullptr;
  ASSERT_TRUE(t_->solver->FindTip(destination).empty());
  handler().UseTip(nullptr);
  EXPECT_EQ(t_->score->GetCurrentScore(), -2);
  EXPECT_EQ(Stored().Score, -2);
  EXPECT_EQ(t_->movements->GetAllMovements().back().playerMovementType, PlayerMovementType::TIP);
}

// ============================================================================
// the tools
// ============================================================================

TEST_F(MatchTest, ThreeMagicWandsUseThemUpAndUndoingOneGivesItBack) {
  StartNew(91);
  const std::vector<std::string> shownBefore = {"2", "1", "0"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(handler().IsMagicWandAvailable()) << i;
    int ended = 0;
    handler().UseMagicWand([&] { ++ended; });
    ASSERT_EQ(ended, 1) << i;
    ASSERT_EQ(t_->movements->GetAllMovements(PlayerMovementType::MAGIC_WAND).size(), static_cast<std::size_t>(i + 1))
        << "wand " << i << " found a move";
    EXPECT_EQ(d().view.wandsLeft.back(), shownBefore[static_cast<std::size_t>(i)]);
    EXPECT_EQ(d().view.wandEnabled, i < 2);
  }
  EXPECT_FALSE(handler().IsMagicWandAvailable());
  EXPECT_EQ(t_->score->GetCurrentScore(), -750);
  handler().UseUndo();
  EXPECT_EQ(d().view.wandsLeft.back(), "1");
  EXPECT_EQ(d().view.wandEnabled, true);
  EXPECT_TRUE(handler().IsMagicWandAvailable());
}

TEST_F(MatchTest, AToolWithNothingToDoSaysSoAndChargesNothing) {
  t_->ClearTable();
  handler().SetListeners();
  t_->Place("QUEEN HEARTS", t_->PileAt(0), true);
  int completions = 0;
  handler().UseTip([&] { ++completions; });
  handler().UseMagicWand([&] { ++completions; });
  handler().UseUndo();
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(d().events.noTips, 1);
  EXPECT_EQ(d().events.noWandMove, 1);
  EXPECT_EQ(d().events.nothingToUndo, 1);
  EXPECT_EQ(t_->score->GetCurrentScore(), 0);
  EXPECT_TRUE(t_->movements->GetAllMovements().empty());
}

TEST_F(MatchTest, UndoSwitchesInputOffUntilTheTableIsBack) {
  StartNew(77);
  t_->TouchStock();
  handler().UseUndo();
  EXPECT_TRUE(d().switches.ui && d().switches.card);
  EXPECT_EQ(t_->score->GetCurrentScore(), -2);
  EXPECT_EQ(t_->movements->GetAllMovements().back().playerMovementType, PlayerMovementType::UNDO);
  EXPECT_EQ(t_->stock->CardCount(), 24);
}

// Where the score balloon starts: a foundation move from its card (with a
// glint), a tool's cost from the tool's icon, a pile's turned card from it.
TEST_F(MatchTest, TheScoreBalloonStartsWhereThePointsCameFrom) {
  StartNew(77);
  UseTipAndWait();
  EXPECT_EQ(d().balloon.starts.back().origin, d().view.TipIconPosition());
  handler().UseMagicWand(nullptr);
  EXPECT_EQ(d().balloon.starts.back().origin, d().view.MagicWandIconPosition());
  handler().UseUndo();
  EXPECT_EQ(d().balloon.starts.back().origin, d().view.UndoIconPosition());

  t_->ClearTable();
  handler().SetListeners();
  t_->Place("NINE CLUBS", t_->PileAt(0), false);
  t_->Place("EIGHT HEARTS", t_->PileAt(0), true);
  t_->Place("NINE SPADES", t_->PileAt(1), true);
  t_->Place("ACE HEARTS", t_->PileAt(2), true);
  t_->PlayMove(t_->CardNamed("EIGHT HEARTS"), t_->PileAt(1), PlayerMovementType::DRAG_AND_DROP);
  EXPECT_EQ(d().balloon.starts.back().origin, t_->CardNamed("NINE CLUBS").GetTransform().Position());
  t_->PlayMove(t_->CardNamed("ACE HEARTS"), t_->FoundationAt(0), PlayerMovementType::DRAG_AND_DROP);
  const glm::vec3 ace = t_->CardNamed("ACE HEARTS").GetTransform().Position();
  EXPECT_EQ(d().balloon.starts.back().origin, ace);
  EXPECT_EQ(d().shows.glints.back(), ace);
}

// ============================================================================
// leaving
// ============================================================================

TEST_F(MatchTest, LeavingClearsTheTableAndKeepsTheMatchAsLastSaved) {
  StartNew(77);
  t_->TouchStock();
  const SavedGame saved = Stored();
  t_->RunFor(2.0f);
  handler().ExitGame();
  EXPECT_EQ(Stored(), saved);
  EXPECT_EQ(d().view.bottomPanel, false);
  EXPECT_FALSE(timer().IsTimerRunning());
  EXPECT_EQ(t_->stock->CardCount(), 0);
  EXPECT_EQ(t_->deck->GetTransform().ChildCount(), 52u);
}

// ============================================================================
// the end of a match
// ============================================================================

class EndRoutineTest : public MatchTest {
 protected:
  // Every card home but the king of diamonds, which lies on a pile; the
  // match's score 290 and its clock at the given time.
  void LayAlmostWonTable(float seconds) {
    StartNew(5);
    t_->ClearTable();
    handler().SetListeners();
    for (Card* card : t_->deck->GetAllCardsOrderedByValue()) {
      if (card->ToString() == "KING DIAMONDS") continue;
      t_->Place(card->Owner().Name(), t_->FoundationAt(static_cast<int>(card->Suit()) - 1), true);
    }
    t_->Place("KING DIAMONDS", t_->PileAt(0), true);
    t_->score->SetCurrentScore(290);
    timer().Load(seconds);
  }
  void PlayTheLastCard() {
    t_->PlayMove(t_->CardNamed("KING DIAMONDS"), t_->FoundationAt(3), PlayerMovementType::DRAG_AND_DROP);
    t_->RunFor(1.0f);
  }
};

TEST_F(EndRoutineTest, TheResultsBonusAndNewRecordOfAWonMatch) {
  struct Case {
    int bestBefore;
    float seconds;
    int bonus;
    bool newRecord;
  };
  for (const Case& c : {Case{0, 100.0f, 400, true}, Case{650, 100.0f, 400, true}, Case{700, 100.0f, 400, false},
                        Case{0, 400.0f, 0, true}}) {
    MakeTable();
    Stats before;
    before.Victories = 3;
    before.BestGameScore = c.bestBefore;
    before.BestGameMovements = 50;
    before.BestGameTime = "09:09";
    Preferences::SaveStats(before);
    LayAlmostWonTable(c.seconds);
    d().triggers.sent.clear();
    PlayTheLastCard();
    const std::string what = "best " + std::to_string(c.bestBefore) + ", " + std::to_string(c.seconds) + " s";

    ASSERT_TRUE(d().endGame.results) << what;
    const MatchResults& r = *d().endGame.results;
    EXPECT_EQ(r.CurrentScore, 300) << what;
    EXPECT_EQ(r.TimeBasedBonus, c.bonus) << what;
    EXPECT_EQ(r.CurrentMovements, 1) << what;
    EXPECT_EQ(r.CurrentTime, TimeUtils::TimeInSecondsToString(c.seconds)) << what;
    EXPECT_EQ(r.BestGameScore, c.bestBefore) << what << ": the best as it was before";
    EXPECT_EQ(r.BestGameMovements, 50) << what;
    EXPECT_EQ(r.BestGameTime, "09:09") << what;
    EXPECT_EQ(d().endGame.newRecord, c.newRecord) << what;
    ASSERT_FALSE(d().endGame.countedScores.empty()) << what;
    EXPECT_GE(d().endGame.countedScores.front(), 300) << what;
    EXPECT_EQ(d().endGame.countedScores.back(), 300 + c.bonus) << what;

    ASSERT_EQ(d().triggers.Names(), (std::vector<std::string>{"match_end", "endgame_animation_finished"})) << what;
    const TriggerParameterMap& end = *d().triggers.sent[0].params;
    EXPECT_EQ(end.at("screen"), "GAME") << what;
    EXPECT_EQ(end.at("time"), std::to_string(static_cast<int>(c.seconds))) << what;
    EXPECT_EQ(end.at("score"), std::to_string(300 + c.bonus)) << what;
    EXPECT_EQ(end.at("movements"), "1") << what;
    EXPECT_EQ(Keys(end).back(), "magic_wand_click") << what;

    EXPECT_EQ(StatsHandler::GetStats().Victories, 4) << what;
    EXPECT_EQ(StatsHandler::GetStats().BestGameScore, std::max(c.bestBefore, 300 + c.bonus)) << what;
    EXPECT_EQ(d().rating.counted, 1) << what;
    EXPECT_EQ(d().rating.askedOver, (std::vector<ScreenID>{ScreenID::GAME})) << what;
    EXPECT_EQ(d().celebration.prepared, 1) << what << ": at the win, ahead of the end-game screen";
    EXPECT_EQ(d().celebration.started, 1) << what;
    EXPECT_EQ(d().view.bottomPanel, false) << what;
    EXPECT_FALSE(timer().IsTimerRunning()) << what;
    // The main screen offers no resume of a finished match.
    EXPECT_FALSE(Preferences::GetSavedGame()) << what;
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PreferenceKeys::PLAYER_MOVEMENTS)) << what;
  }
}

TEST_F(EndRoutineTest, AResumedCompleteTableEndsAtOnce) {
  LayAlmostWonTable(30.0f);
  t_->Place("KING DIAMONDS", t_->FoundationAt(3), true);
  t_->RunFor(1.0f);
  handler().SaveGame();
  const SavedGame complete = Stored();
  MakeTable();
  handler().StartSavedGame(complete, ScreenID::MAIN);
  t_->RunFor(1.0f);
  EXPECT_EQ(d().triggers.Names(),
            (std::vector<std::string>{"match_continue", "match_end", "endgame_animation_finished"}));
  EXPECT_EQ(StatsHandler::GetStats().Victories, 1);
  EXPECT_FALSE(Preferences::GetSavedGame());
  EXPECT_EQ(d().events.autoCompleteOffers, 0);
}

// ============================================================================
// the host's banner screens
// ============================================================================

TEST_F(MatchTest, BannerScreensFreezeTheMatchByOneRule) {
  const HostEvent fullscreen{"BannerEvent_OnPresentScreen", {{"adType", "fullscreen"}, {"triggerName", "match_end"}}};
  const HostEvent strip{"BannerEvent_OnPresentScreen", {{"adType", "banner"}, {"triggerName", "match_end"}}};
  const HostEvent leaving{"BannerEvent_OnPresentScreen", {{"adType", "fullscreen"}, {"triggerName", "leave_game"}}};
  const HostEvent coming{"BannerEvent_OnPresentScreen", {{"adType", "fullscreen"}, {"triggerName", "match_continue"}}};
  const HostEvent dismiss{"BannerEvent_OnDismissScreen", {}};
  struct Case {
    const char* what;
    float scaleBefore;
    std::vector<HostEvent> events;
    std::vector<float> scales;  // after each event
  };
  const Case cases[] = {
      {"a full-screen banner and its dismissal", 1.0f, {fullscreen, dismiss}, {0.0f, 1.0f}},
      {"the scale from before comes back", 0.5f, {fullscreen, dismiss}, {0.0f, 0.5f}},
      {"a banner strip", 1.0f, {strip, dismiss}, {1.0f, 1.0f}},
      {"leaving the table", 1.0f, {leaving, dismiss}, {1.0f, 1.0f}},
      {"coming back ends a freeze still held", 1.0f, {fullscreen, coming, dismiss}, {0.0f, 1.0f, 1.0f}},
      {"a second banner over the first", 1.0f, {fullscreen, fullscreen, dismiss, dismiss}, {0.0f, 0.0f, 1.0f, 1.0f}},
      {"a dismissal alone", 1.0f, {dismiss}, {1.0f}},
  };
  for (const Case& c : cases) {
    MakeTable();
    t_->scene.GetTime().SetTimeScale(c.scaleBefore);
    for (std::size_t i = 0; i < c.events.size(); ++i) {
      handler().notifyEvent(c.events[i]);
      EXPECT_FLOAT_EQ(t_->scene.GetTime().TimeScale(), c.scales[i]) << c.what << ", after event " << i;
    }
    EXPECT_FALSE(handler().RVBannerEventOnDismissScreenAction) << c.what << ": no freeze is left held";
  }
}

}  // namespace
}  // namespace klondike::testing
