// The end-game screen on a real match: the match handler's end routine hands
// over to it through a game screen that opens it as the game's does; its
// buttons are tapped where they are laid out. The results and the counted-up
// score, the new-record mark, each way of closing with its triggers in order
// and its end action only when the closing has ended, the back key's own path.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "ScreensTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Deck.h"
#include "game/GameHandler.h"
#include "game/IGameScreenEvents.h"
#include "game/Stock.h"
#include "game/TableBuilder.h"
#include "game/TableSpots.h"
#include "host/AnalyticsTriggerHandler.h"
#include "host/TriggerName.h"
#include "input/CardInputHandler.h"
#include "persistence/Preferences.h"
#include "screens/endgame/EndGameScreenAnimations.h"

namespace screens_test {
namespace {

using klondike::EndGameScreenAnimations;
using klondike::EndGameScreenBuilder;
using klondike::MatchResults;
using klondike::Preferences;
using klondike::ScreenID;

// Opens the end-game screen as the game screen does when the match is won.
class EndGameHandOver final : public klondike::IGameScreenEvents {
 public:
  // Both pointers are used without a check in OnEndGame, so StartMatch must set them before a
  // match can end.
  klondike::ScreenNavigator* navigator = nullptr;
  klondike::CardInputHandler* cardInput = nullptr;
  // These events have no part in the end of a won match and do nothing. ShowLostTable also drops
  // its action without running it.
  void ShowAutoCompletePopup() override {}
  void ShowNoMoreValidMovesMagicWand() override {}
  void ShowNoMoreTips() override {}
  void ShowNoMoreMovementsToUndo() override {}
  void ShowLostTable(int, Action) override {}
  // The match supplies two actions, one for the start of the opening and one for its end. Both
  // listeners are set before the transition begins, since a listener set afterwards could miss the
  // start, which is what delivers the results.
  void OnEndGame(Action start, Action end) override {
    klondike::AnalyticsTriggerHandler::ExecuteTrigger(klondike::TriggerName::endgame_animation_started);
    navigator->SetAnimationStartListener(std::move(start));
    navigator->SetAnimationEndListener(std::move(end));
    navigator->StartLayeredScreenTransition(ScreenID::NONE, ScreenID::END_GAME);
    cardInput->DisableCardInput();
  }
};

// Passes the match's calls on to the screen and keeps the results it was given.
class ResultsTap final : public klondike::IEndGameScreenEvents {
 public:
  // Null until StartMatch has built the interface; each call below goes through it.
  klondike::IEndGameScreenEvents* screen = nullptr;
  std::vector<MatchResults> loaded;
  void LoadResults(const MatchResults& results) override {
    // The copy is taken before the call is passed on, so a test can compare the screen's texts
    // with exactly what the match handed over.
    loaded.push_back(results);
    screen->LoadResults(results);
  }
  void ShowNewRecordMark() override { screen->ShowNewRecordMark(); }
  void OnUpdateCurrentScore(int score) override { screen->OnUpdateCurrentScore(score); }
};

// The match's triggers by name, into the host's file with the screens' own.
struct HostMatchTriggers final : klondike::IMatchTriggers {
  // Only the name is passed on; the parameters are dropped, as the tests compare names.
  void ExecuteTrigger(const std::string& name, const std::optional<klondike::TriggerParameterMap>&) override {
    klondike::AnalyticsTriggerHandler::ExecuteTrigger(name);
  }
};

// Joins a real table and match handler to the real end-game screen. Tests save their Stats first,
// then call StartMatch, WinTheMatch and, when the opening has to be over, Settle. game_ stands at
// the receiving end of the screen's exit and records it in matchActions.
class EndGameScreenTest : public InterfaceFixture {
 protected:
  // The main screen, then a dealt match on the game screen.
  void StartMatch() {
    // The strings file must be in place before the interface is built from it.
    WriteStrings();
    BuildInterface();
    ReachMainScreen();
    scene_->CreateObject("Main Camera").AddComponent<engine::Camera>().SetMain(true);
    // The builder gets the addresses of handOver_ and tap_ while their own pointers are still
    // unset. That works because they are filled in below, before StartGame.
    table_ = klondike::TableBuilder::Build(
        *scene_, {}, {.gameScreenEvents = &handOver_, .endGameScreenEvents = &tap_, .triggers = &triggers_});
    cardInput_ = &scene_->CreateObject("CardInput").AddComponent<klondike::CardInputHandler>();
    cardInput_->SetLinks({.deck = table_.deck, .solutioner = table_.solutioner, .tableSettings = table_.services.tableSettings});
    // Assigning clears the members but keeps the object where it is, so the address given to the
    // table stays good.
    handOver_ = {};
    handOver_.navigator = &Navigator();
    handOver_.cardInput = cardInput_;
    tap_.screen = endGame_;
    // The screen talks to game_ here, while the match talks to handOver_: the way into the screen
    // and the way out of it are watched separately.
    endGame_->SetMatchLinks({.gameScreenEvents = game_, .gameHandler = table_.gameHandler, .cardInputHandler = cardInput_});
    // Takes the table down when the exit is reported. A closing that does not report it leaves
    // cards and handler object alone, which is how the Exit and BackKey cases are told apart.
    game_->onEndGameExit = [this] {
      table_.gameHandler->ExitGame();
      table_.gameHandlerObject->SetActive(false);
    };
    Tap("PlayButton");
    RunFor(0.5f);
    ASSERT_EQ(Navigator().CurrentScreen(), ScreenID::GAME);
    // The handler's object is switched on only once the game screen is reached, and before the
    // match starts on it.
    table_.gameHandlerObject->SetActive(true);
    table_.gameHandler->StartGame(ScreenID::MAIN, klondike::PlayerMode::SINGLEPLAYER);
    RunFor(1.0f);
    // Of 52 cards the seven piles take 1 + 2 + ... + 7 = 28, which leaves 24 in the stock.
    ASSERT_EQ(StockCards(), 24u) << "dealt";
  }
  // The texts as the game ships them would be key names; two read like the game's.
  void WriteStrings() {
    // Serializing default strings yields every key the game knows, without a list to keep up here.
    // Each value then becomes its own key, so a label showing "YouWin" proves which string it
    // reads.
    nlohmann::json strings = nlohmann::json::parse(engine::ToJson(klondike::GameStrings{}));
    for (auto& [key, value] : strings.items()) value = key;
    strings["Movements"] = "moves";
    // The stream is a temporary, closed at the end of this statement, so the file is complete when
    // BuildInterface runs.
    std::ofstream(folder_ / "assets" / "Strings" / "English.json") << strings.dump();
  }
  // The end routine, up to the screen's opening (its start event).
  void WinTheMatch() {
    // Cleared so that the count of one below also holds for a second win in the same test.
    tap_.loaded.clear();
    table_.gameHandler->OnMatchEnd();
    // Long enough for the opening to start but not to finish; checks made right after WinTheMatch
    // see the screen before the count-up and the record mark.
    RunFor(0.3f);
    ASSERT_EQ(tap_.loaded.size(), 1u) << "the results come with the opening's start";
  }
  // Lets the opening end, and with it the record mark's animation and the score's count-up.
  void Settle() { RunFor(1.2f); }

  engine::GameObject& EndGame() { return Screen(ScreenID::END_GAME); }
  engine::GameObject& Button(const char* name) { return Get(name, &EndGame()); }
  std::string TextOf(const char* name) { return Get(name, &EndGame()).GetComponent<engine::Text>()->GetText(); }
  engine::GameObject& Mark() { return Get(EndGameScreenBuilder::NEW_RECORD_MARK, &EndGame()); }
  // Serves as the sign of the table's state: 24 after a deal, 0 once the match has been exited.
  std::size_t StockCards() const { return table_.tableSpots->StockSpot->GetAllAttachedCards().size(); }
  int Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }

  EndGameHandOver handOver_;
  ResultsTap tap_;
  HostMatchTriggers triggers_;
  klondike::Table table_;
  klondike::CardInputHandler* cardInput_ = nullptr;
};

TEST_F(EndGameScreenTest, TheResultsShowAtTheOpeningAndTheScoreCountsUpByTheBonus) {
  klondike::Stats before;
  // Three values that cannot be mistaken for one another, so a text filled from the wrong field
  // shows up. They are saved before StartMatch, as the results must carry the best game from
  // before this win.
  before.BestGameScore = 12;
  before.BestGameMovements = 88;
  before.BestGameTime = "04:10";
  Preferences::SaveStats(before);
  StartMatch();
  WinTheMatch();
  const MatchResults& results = tap_.loaded[0];
  // Without a bonus the score before and after the count-up would be the same, and the two score
  // checks could not tell whether it ran.
  ASSERT_GT(results.TimeBasedBonus, 0) << "a quick win earns a bonus to count up";
  EXPECT_EQ(results.BestGameMovements, 88) << "the best game as it was before this win";
  EXPECT_EQ(TextOf("BestGameMovementsText"), "88");
  EXPECT_EQ(TextOf("CurrentGameMovementsText"), std::to_string(results.CurrentMovements));
  EXPECT_EQ(TextOf("BestGameTimeText"), "04:10");
  EXPECT_EQ(TextOf("CurrentGameTimeText"), results.CurrentTime);
  EXPECT_EQ(TextOf("BestGameScoreText"), "12");
  EXPECT_EQ(TextOf("CurrentGameScoreText"), std::to_string(results.CurrentScore)) << "the count-up waits for the end";
  EXPECT_EQ(TextOf("BonusScore"), std::to_string(results.TimeBasedBonus));
  EXPECT_FALSE(cardInput_->Enabled());
  Settle();
  EXPECT_EQ(TextOf("CurrentGameScoreText"), std::to_string(results.TotalScore()));

  EXPECT_EQ(TextOf("YouWinLabel"), "YouWin");
  // The file holds "moves" for this key, so the capital is put on by the screen.
  EXPECT_EQ(TextOf("MovementsLabel"), "Moves");
  EXPECT_EQ(TextOf("BonusScoreLabel"), "AbreviatedScore");
  EXPECT_EQ(TextOf("NewRecordText"), "NewRecord");
  EXPECT_EQ(Get("Label", &Button(EndGameScreenBuilder::NEW_GAME_BUTTON)).GetComponent<engine::Text>()->GetText(),
            "NewGame");
}

// The best score saved beforehand decides the outcome: against 0 the win's total is a record,
// against 1000000 it is not.
struct RecordCase {
  const char* name;
  int bestScoreBefore;
  bool newRecord;
};

// GoogleTest picks this up to name a case in its messages; otherwise it would print the struct's
// raw bytes.
void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.name; }

class NewRecordMark : public EndGameScreenTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(NewRecordMark, IsStampedOnlyForARecordAndIsGoneAtTheNextOpening) {
  klondike::Stats before;
  before.BestGameScore = GetParam().bestScoreBefore;
  Preferences::SaveStats(before);
  StartMatch();
  WinTheMatch();
  EXPECT_FALSE(Mark().ActiveSelf()) << "not before the opening has settled";
  Settle();
  // The animator's state is checked beside the mark itself, so that a hidden mark also means the
  // animation took the branch without a record.
  auto& animator = *EndGame().GetComponent<engine::Animator>();
  if (GetParam().newRecord) {
    EXPECT_TRUE(Mark().ActiveSelf());
    EXPECT_FLOAT_EQ(Mark().GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_EQ(animator.CurrentState(), EndGameScreenAnimations::NEW_RECORD_SHOWN);
  } else {
    EXPECT_FALSE(Mark().ActiveSelf());
    EXPECT_EQ(animator.CurrentState(), EndGameScreenAnimations::NEW_RECORD_HIDDEN);
  }

  // The same deal again, and won without a record this time.
  Tap(Button(EndGameScreenBuilder::RESTART_BUTTON));
  // The restart happens only when the closing has ended, so the next win has to wait for it.
  RunFor(1.0f);
  EXPECT_FALSE(EndGame().ActiveSelf());
  // The saved stats are read back and only the score is raised, keeping what the first win stored.
  // With 1000000 to beat, the second win is no record in either case. For BelowTheTotal the mark
  // was left showing, so the reopening itself has to hide it.
  klondike::Stats unbeatable = Preferences::GetStats();
  unbeatable.BestGameScore = 1000000;
  Preferences::SaveStats(unbeatable);
  WinTheMatch();
  Settle();
  EXPECT_TRUE(EndGame().ActiveSelf());
  EXPECT_FALSE(Mark().ActiveSelf()) << "the mark of the last win does not come back";
}

INSTANTIATE_TEST_SUITE_P(BestScores, NewRecordMark,
                         ::testing::Values(RecordCase{"BelowTheTotal", 0, true},
                                           RecordCase{"AboveTheTotal", 1000000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// One way of closing and what it must leave behind. The triggers are split in two lists because
// the time they are written is under test as well as their order.
struct ClosingCase {
  const char* name;
  const char* button;  // none: the back key
  std::vector<std::string> atOnce;
  std::vector<std::string> atTheEnd;
  ScreenID screenAfter;
  // True only where the game screen must be told of the exit; the stock is then expected to be
  // empty.
  bool endGameExit;
  bool tableKept;
  // Read only when the closing stays on the game screen; for the ways to the main screen its value
  // has no effect.
  bool sameDeal;
};

void PrintTo(const ClosingCase& c, std::ostream* out) { *out << c.name; }

class EndGameClosing : public EndGameScreenTest, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(EndGameClosing, RunsItsTriggersInOrderAndItsActionOnlyWhenTheScreenHasClosed) {
  const ClosingCase& c = GetParam();
  StartMatch();
  // Taken before the win, to compare with the seed after the closing: a restart keeps it, a new
  // game must draw another.
  const std::int32_t seed = klondike::Deck::GameSeed();
  WinTheMatch();
  Settle();
  // Presses that follow another too closely are ignored, so the gate has to be open before the one
  // under test.
  WaitOutTheGate();
  // Opening the screens has made sounds already, so only the difference from here on counts.
  const int layered = sounds_.layered;
  const int clicks = sounds_.clicks;
  MarkHostLines();
  if (c.button) {
    Tap(Button(c.button));
  } else {
    Back();
  }
  // No time has been run since the press apart from what the press itself takes. Anything from
  // atTheEnd appearing here would mean the action did not wait for the closing.
  EXPECT_EQ(HostLinesSinceMark(), c.atOnce);
  EXPECT_TRUE(cardInput_->Enabled()) << "the cards are the player's again";
  EXPECT_TRUE(game_->matchActions.empty()) << "nothing is left before the closing ends";
  EXPECT_EQ(sounds_.layered, layered + 1) << "only the layered screen's sound";
  EXPECT_EQ(sounds_.clicks, clicks) << "no click of its own";

  RunFor(1.0f);
  // The mark is still the one from before the press, so the lines include the early ones. For
  // Restart that makes endgame_screen_disappear, game_screen_appear, match_start.
  std::vector<std::string> expected = c.atOnce;
  expected.insert(expected.end(), c.atTheEnd.begin(), c.atTheEnd.end());
  EXPECT_EQ(HostLinesSinceMark(), expected);
  EXPECT_FALSE(EndGame().ActiveSelf());
  EXPECT_EQ(Navigator().CurrentScreen(), c.screenAfter);
  EXPECT_EQ(game_->matchActions, c.endGameExit ? std::vector<std::string>{"end-game exit"} : std::vector<std::string>{});
  // Only the exit empties the table. Restart and new game have dealt 24 again, and after the back
  // key the old cards still lie there.
  EXPECT_EQ(StockCards(), c.endGameExit ? 0u : 24u);
  if (c.screenAfter == ScreenID::GAME) {
    EXPECT_EQ(klondike::Deck::GameSeed() == seed, c.sameDeal);
  }
  if (c.tableKept) {
    EXPECT_TRUE(table_.gameHandlerObject->ActiveSelf()) << "the finished match is left as it is";
  }
}

// Exit and BackKey write the same triggers and end on the same screen; they differ in the exit
// report and in what becomes of the table. Restart and NewGame differ only in the seed.
INSTANTIATE_TEST_SUITE_P(
    Ways, EndGameClosing,
    ::testing::Values(
        ClosingCase{"Exit", EndGameScreenBuilder::EXIT_BUTTON, {"endgame_screen_disappear"},
                    {"game_screen_disappear", "home_screen_opened"}, ScreenID::MAIN, true, false, false},
        ClosingCase{"Restart", EndGameScreenBuilder::RESTART_BUTTON, {"endgame_screen_disappear", "game_screen_appear"},
                    {"match_start"}, ScreenID::GAME, false, false, true},
        ClosingCase{"NewGame", EndGameScreenBuilder::NEW_GAME_BUTTON, {"endgame_screen_disappear", "game_screen_appear"},
                    {"match_start"}, ScreenID::GAME, false, false, false},
        ClosingCase{"BackKey", nullptr, {"endgame_screen_disappear"}, {"game_screen_disappear", "home_screen_opened"},
                    ScreenID::MAIN, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EndGameScreenTest, ASecondPressWithinHalfASecondStartsNoSecondClosing) {
  StartMatch();
  const std::int32_t seed = klondike::Deck::GameSeed();
  WinTheMatch();
  Settle();
  WaitOutTheGate();
  MarkHostLines();
  Tap(Button(EndGameScreenBuilder::RESTART_BUTTON));
  // Both further presses come without waiting out the gate. Had the new game gone through, the
  // seed would change; had the back key, game_screen_disappear would be written and the main
  // screen reached.
  Tap(Button(EndGameScreenBuilder::NEW_GAME_BUTTON));
  Back();
  RunFor(1.0f);
  const auto lines = HostLinesSinceMark();
  EXPECT_EQ(Count(lines, "endgame_screen_disappear"), 1);
  EXPECT_EQ(Count(lines, "match_start"), 1);
  EXPECT_EQ(Count(lines, "game_screen_disappear"), 0);
  EXPECT_EQ(klondike::Deck::GameSeed(), seed) << "the first press's restart, not the second's new deal";
  EXPECT_EQ(Navigator().CurrentScreen(), ScreenID::GAME);
}

TEST_F(EndGameScreenTest, TheBackKeyClosesAPopupOverTheScreenBeforeTheScreen) {
  StartMatch();
  WinTheMatch();
  Settle();
  Popups().ShowNoMoreTipsPopup();
  // Each back press gets an open gate of its own. If the screen stays after the first one, that is
  // because the popup took the press, not because the press was ignored.
  WaitOutTheGate();
  Back();
  RunFor(0.5f);
  EXPECT_FALSE(Popups().IsPopupVisible());
  EXPECT_TRUE(EndGame().ActiveSelf());
  WaitOutTheGate();
  Back();
  RunFor(1.0f);
  EXPECT_FALSE(EndGame().ActiveSelf());
  EXPECT_EQ(Navigator().CurrentScreen(), ScreenID::MAIN);
}

}  // namespace
}  // namespace screens_test
