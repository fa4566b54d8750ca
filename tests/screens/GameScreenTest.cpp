// The game screen as a player uses it, through taps on its laid-out HUD and
// the back key, over a real match on the instant table: the tools' shared
// gate, the HUD's texts and tools following the match, the menu, leaving by
// the back key or from the configuration screen, restarting and dealing
// anew from there, the auto-complete button, the way into a match from the
// main screen and the hand-over of a won one.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameScreenTestSupport.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Card.h"
#include "game/Deck.h"
#include "game/GameTimeController.h"
#include "persistence/Preferences.h"
#include "persistence/TimeUtils.h"
#include "screens/popups/PopupLayoutBuilder.h"

namespace screens_test {
namespace {

using klondike::PlayerMovementType;
using klondike::PopupLayoutBuilder;
using klondike::ScreenID;
using Lines = std::vector<std::string>;

// Plays a seeded match through taps on the HUD and the back key, then compares what the HUD shows,
// what the match counted, which lines the host received and what was saved. Start builds the game,
// goes from the main screen into a dealt match and drops the host lines of that way in, so a test
// can compare the whole list that follows. Time passes in the tests through RunFor and Frame, and
// a tool press counts only when the half-second interface interval has run out and no card is
// moving. Where a popup or the configuration screen is not the subject, the tests call the event
// handlers directly instead of tapping their way there.
class GameScreenTest : public GameScreenFixture {
 protected:
  // Settings and flavor_ are read while the game is built, so a test that changes flavor_ does it
  // before this call.
  void Start(klondike::GameScreenSettings settings = {}) {
    // The same deals on every run.
    engine::Random::Global().InitState(7);
    BuildGame(settings);
    PlayANewMatch();
    MarkHostLines();
  }
  // The button is searched under the yes/no layout, so this serves the popups that ask a question,
  // not those with a single OK button.
  void TapInPopup(const char* button) { Tap(button, &Layout(PopupLayoutBuilder::YES_NO_LAYOUT)); }
  // A card of the table kept moving, as while a card flies.
  engine::Tween MoveACard(float seconds = 5.0f) {
    // The card moves to the position it already has: the tween counts as a moving card while the
    // table stays as dealt.
    engine::Transform& card = table_.deck->GetAllCards().front()->GetTransform();
    return scene_->Tweens().Move(card, card.Position(), {.duration = seconds});
  }
  // Zero is the panel's rest position without a banner; minus its own height means it has gone out
  // of view below.
  float PanelY() { return Hud().bottomPanel->AnchoredPosition().y; }
  // The wait of 0.6 seconds outlasts the half-second interval, so the next press, of the wand or
  // of another tool, is not refused for coming too early.
  void UseTheWand() {
    Tap("MagicWandButton");
    RunFor(0.6f);
  }
};

// Three presses separate the two conditions: one refused for the moving card, one refused for the
// interval alone, and one accepted.
TEST_F(GameScreenTest, AToolPressWhileACardMovesDoesNothingAndStillUsesUpTheInterfaceInterval) {
  Start();
  engine::Tween moving = MoveACard();
  Tap("TipButton");
  EXPECT_EQ(MovementsOf(PlayerMovementType::TIP), 0u) << "a card is moving";
  // With the tween gone, only the interval spent by the refused press can still hold back the next
  // one.
  moving.Kill();
  Tap("TipButton");
  EXPECT_EQ(MovementsOf(PlayerMovementType::TIP), 0u) << "within half a second of the refused press";
  WaitOutTheGate();
  Tap("TipButton");
  EXPECT_EQ(MovementsOf(PlayerMovementType::TIP), 1u);
  EXPECT_TRUE(klondike::InputChecker::IsUIInputEnabled()) << "the tip's end gives the input back";
  EXPECT_TRUE(klondike::InputChecker::IsCardInputEnabled());
}

TEST_F(GameScreenTest, EveryAcceptedWandPressCountsAndOneWithNoUseLeftChangesNothingElse) {
  Start();
  // The limit is three uses, which the assertion on the next line pins down; the HUD's remaining
  // quantity goes from 3 to 0.
  for (int i = 0; i < klondike::GameHandler::MAX_MAGIC_WAND_USE; ++i) UseTheWand();
  ASSERT_EQ(MovementsOf(PlayerMovementType::MAGIC_WAND), 3u);
  EXPECT_EQ(Hud().magicWandRemainingQuantity->GetText(), "0");
  EXPECT_FLOAT_EQ(Hud().magicWandImage->Color().a, klondike::GameScreenViewHandler::DISABLED_ICON_ALPHA);
  const int score = Score();
  const int movements = Movements();
  // The fourth press passes the gate but finds no use left: the click count rises to 4, while the
  // recorded wand moves stay at 3 and score and movements keep their values.
  UseTheWand();
  EXPECT_EQ(Match().MagicWandClicks, 4);
  EXPECT_EQ(MovementsOf(PlayerMovementType::MAGIC_WAND), 3u);
  EXPECT_EQ(Score(), score);
  EXPECT_EQ(Movements(), movements);
  EXPECT_FALSE(Popups().IsPopupVisible());
  EXPECT_TRUE(klondike::InputChecker::IsUIInputEnabled());
  // An undo of a wand's move gives that use back.
  Tap("UndoButton");
  // After the undo the quantity goes from 0 back to 1, and the icon returns from its disabled
  // alpha to full opacity.
  RunFor(0.6f);
  EXPECT_EQ(Hud().magicWandRemainingQuantity->GetText(), "1");
  EXPECT_FLOAT_EQ(Hud().magicWandImage->Color().a, 1.0f);
}

TEST_F(GameScreenTest, TheHudFollowsTheMatchAndARestartFromTheMenuResetsIt) {
  Start();
  EXPECT_EQ(Hud().movementsText->GetText(), "0");
  EXPECT_EQ(Hud().movementsLabelText->GetText(), "Movement");
  EXPECT_EQ(Hud().scoreText->GetText(), "0");
  // The test's texts are their own key names, so a label shows its key here and not a translated
  // word.
  EXPECT_EQ(Hud().scoreLabelText->GetText(), "AbreviatedScore");
  EXPECT_EQ(Hud().magicWandRemainingQuantity->GetText(), "3");
  // Two seconds carry the timer past its first full second; otherwise its text could still equal
  // that of zero.
  RunFor(2.0f);
  // The expected text comes from the controller's own clock, so the check does not depend on
  // exactly how many frames have run.
  EXPECT_EQ(Hud().timerText->GetText(), klondike::TimeUtils::TimeInSecondsToString(table_.gameTimeController->CurrentTime()));
  EXPECT_NE(Hud().timerText->GetText(), klondike::TimeUtils::TimeInSecondsToString(0.0));

  UseTheWand();
  // The label is singular for 0 and 1 and turns plural from 2, which is why the wand is used
  // twice.
  ASSERT_EQ(Movements(), 1);
  EXPECT_EQ(Hud().movementsText->GetText(), "1");
  EXPECT_EQ(Hud().movementsLabelText->GetText(), "Movement");
  EXPECT_EQ(Hud().magicWandRemainingQuantity->GetText(), "2");
  UseTheWand();
  ASSERT_EQ(Movements(), 2);
  EXPECT_EQ(Hud().movementsLabelText->GetText(), "Movements");
  RunFor(1.0f);  // the balloons and the counts are done
  EXPECT_EQ(Hud().scoreText->GetText(), std::to_string(Score()));
  // A score other than zero is needed here, or the "0" expected after the restart would prove
  // nothing.
  EXPECT_NE(Score(), 0);

  const int seed = klondike::Deck::GameSeed();
  Tap("MenuButton");
  RunFor(0.5f);
  // The restart is requested through its handler, and one frame must pass before the popup's
  // button can be tapped.
  Events().OnRestartGameButtonClick();
  Frame();
  // Marked once the question is up, so the lines read later begin with the player's answer.
  MarkHostLines();
  TapInPopup(PopupLayoutBuilder::POSITIVE_BUTTON);
  RunFor(0.75f);
  EXPECT_EQ(klondike::Deck::GameSeed(), seed) << "the same deal";
  EXPECT_FALSE(Screen(ScreenID::CONFIG).ActiveSelf());
  const Lines lines = HostLinesSinceMark();
  const Lines expected{"configuration_screen_closed", "game_screen_appear", "match_quit", "match_start"};
  // The four lines must appear next to each other and in this order, while other lines may come
  // before or after them: the old match is reported quit before the restarted one starts.
  EXPECT_TRUE(std::search(lines.begin(), lines.end(), expected.begin(), expected.end()) != lines.end())
      << ::testing::PrintToString(lines);
  EXPECT_EQ(Hud().movementsText->GetText(), "0");
  EXPECT_EQ(Hud().movementsLabelText->GetText(), "Movement");
  EXPECT_EQ(Hud().scoreText->GetText(), "0");
  EXPECT_EQ(Hud().magicWandRemainingQuantity->GetText(), "3");
  EXPECT_TRUE(Hud().toolsContainer->ActiveSelf());
  EXPECT_FALSE(Hud().autoCompleteContainer->ActiveSelf());
}

// Unlike the tools, the menu button ignores the moving card, so the configuration opens at once.
TEST_F(GameScreenTest, TheMenuOpensTheConfigurationOverTheMatchEvenWhileACardMoves) {
  Start();
  MoveACard();
  Tap("MenuButton");
  EXPECT_EQ(HostLinesSinceMark(), (Lines{"configuration_screen_opened", "game_screen_disappear"}));
  EXPECT_EQ(ParametersOf("configuration_screen_opened"), R"([{ analyticsbroker : [{ "screen":"GAME" }] } ])");
  // Both lines name GAME as their screen, the one the player came from.
  EXPECT_EQ(ParametersOf("game_screen_disappear"), ParametersOf("configuration_screen_opened"));
  RunFor(0.5f);
  EXPECT_TRUE(Screen(ScreenID::CONFIG).ActiveSelf());
  EXPECT_TRUE(Screen(ScreenID::GAME).ActiveSelf());
  // The configuration lies as a layer over the game, so both objects are active while the
  // navigator still counts GAME as the current screen.
  EXPECT_EQ(Navigator().CurrentScreen(), ScreenID::GAME);
  EXPECT_EQ(sounds_.layered, 1);
}

TEST_F(GameScreenTest, TheBackKeyAsksToLeaveAndLeavingStoresTheMatchAndGoesHome) {
  Start();
  // Kept from before the leaving, to recognise the saved match by its deal.
  const int seed = klondike::Deck::GameSeed();
  Back();
  ASSERT_TRUE(Popups().IsPopupVisible());
  MarkHostLines();
  TapInPopup(PopupLayoutBuilder::POSITIVE_BUTTON);
  RunFor(0.75f);
  // The whole list is compared, so an extra, missing or reordered line fails the test.
  EXPECT_EQ(HostLinesSinceMark(),
            (Lines{"leave_screen_closed", "leave_screen_closed_sm", "configuration_screen_closed", "game_screen_appear",
                   "leave_game", "game_screen_disappear", "home_screen_opened"}))
      << "the configuration's closing is reported though none was open";
  EXPECT_NE(ParametersOf("leave_game").find(R"("screen":"GAME")"), std::string::npos) << ParametersOf("leave_game");
  EXPECT_EQ(sounds_.layered, 0) << "no layered screen was opened or closed";
  EXPECT_EQ(Navigator().CurrentScreen(), ScreenID::MAIN);
  EXPECT_FALSE(table_.gameHandlerObject->ActiveSelf());
  // The assertion comes first because the next line reads through the optional.
  ASSERT_TRUE(klondike::Preferences::GetSavedGame().has_value());
  EXPECT_EQ(klondike::Preferences::GetSavedGame()->GameSeed, seed);
  // Leaving a match counts once towards the rating, however many screens take part in it.
  EXPECT_EQ(gameRating_.counted, 1);
}

TEST_F(GameScreenTest, TheBackKeyWhileAPopupIsUpClosesItAndAsksNothing) {
  Start();
  // Any popup would do; this one is shown through its handler so that no tips have to be used up
  // first.
  Events().ShowNoMoreTips();
  ASSERT_TRUE(Popups().IsPopupVisible());
  MarkHostLines();
  Back();
  RunFor(0.5f);
  EXPECT_FALSE(Popups().IsPopupVisible());
  const Lines lines = HostLinesSinceMark();
  // The key press must be spent on closing the popup: had it also reached the screen, the question
  // about leaving would have been reported as opened.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "leave_screen_opened"), 0) << ::testing::PrintToString(lines);
  EXPECT_TRUE(table_.gameHandlerObject->ActiveSelf());
}

TEST_F(GameScreenTest, LeavingFromTheConfigurationScreenClosesItAndTellsWhereItWasLeftFrom) {
  Start();
  Tap("MenuButton");
  RunFor(0.5f);
  // Read after the menu was tapped, so that the difference of one belongs to the exit button
  // alone.
  const int clicks = sounds_.clicks;
  // The configuration screen's exit button; the popup shows at the frame's end.
  Events().OnExitGameButtonClick();
  Frame();
  EXPECT_EQ(sounds_.clicks, clicks + 1);
  ASSERT_TRUE(Popups().IsPopupVisible());
  TapInPopup(PopupLayoutBuilder::POSITIVE_BUTTON);
  RunFor(0.75f);
  EXPECT_EQ(sounds_.layered, 2) << "opened and closed";
  EXPECT_FALSE(Screen(ScreenID::CONFIG).ActiveSelf());
  EXPECT_EQ(Navigator().CurrentScreen(), ScreenID::MAIN);
  // The same exit reports CONFIG here and GAME when it begins with the back key, which tells the
  // two ways out apart.
  EXPECT_NE(ParametersOf("leave_game").find(R"("screen":"CONFIG")"), std::string::npos) << ParametersOf("leave_game");
}

// The panel's height serves as the sign of a start: it stays at 0 while the press is refused and
// drops by its own height once auto-complete runs.
TEST_F(GameScreenTest, DecliningTheAutoCompleteOfferPutsItsButtonInPlaceOfTheToolsBehindTheSameGate) {
  Start();
  // The match offers it when the table can finish by itself.
  Events().ShowAutoCompletePopup();
  Frame();
  TapInPopup(PopupLayoutBuilder::NEGATIVE_BUTTON);
  RunFor(0.5f);
  EXPECT_TRUE(Hud().autoCompleteContainer->ActiveSelf());
  EXPECT_FALSE(Hud().toolsContainer->ActiveSelf());
  // Asserted before the presses, since the checks below mean something only if the panel is at
  // rest in view.
  ASSERT_FLOAT_EQ(PanelY(), 0.0f);
  engine::Tween moving = MoveACard();
  Tap("AutoCompleteButton");
  RunFor(0.3f);
  EXPECT_FLOAT_EQ(PanelY(), 0.0f) << "refused while a card moves";
  moving.Kill();
  // The refused press has used up the interval too, so killing the tween is not enough for the
  // next one to be accepted.
  WaitOutTheGate();
  Tap("AutoCompleteButton");
  RunFor(0.3f);
  EXPECT_FLOAT_EQ(PanelY(), -Hud().bottomPanel->Height()) << "auto-complete started: the panel went down";
}

// Leaving by the back key stores a match, and the play button then asks whether to go on with it;
// the negative answer deals a new one.
TEST_F(GameScreenTest, DecliningTheSavedMatchReportsItQuitBeforeTheNewOneStarts) {
  engine::Random::Global().InitState(7);
  BuildGame();
  PlayANewMatch();
  Back();
  TapInPopup(PopupLayoutBuilder::POSITIVE_BUTTON);
  RunFor(1.0f);
  // Read before the question is answered, to compare with the match reported as quit and with the
  // new deal.
  const int stored = klondike::Preferences::GetSavedGame()->GameSeed;
  MarkHostLines();
  Tap("PlayButton");
  TapInPopup(PopupLayoutBuilder::NEGATIVE_BUTTON);
  RunFor(1.0f);
  const Lines expected{"game_screen_appear", "match_quit", "match_start"};
  const Lines lines = HostLinesSinceMark();
  EXPECT_TRUE(std::search(lines.begin(), lines.end(), expected.begin(), expected.end()) != lines.end())
      << ::testing::PrintToString(lines);
  // The report must carry the seed of the match that was turned down, not that of the one about to
  // start.
  EXPECT_NE(ParametersOf("match_quit").find("\"game_seed\":\"" + std::to_string(stored) + "\""), std::string::npos)
      << ParametersOf("match_quit");
  EXPECT_NE(klondike::Deck::GameSeed(), stored);
}

TEST_F(GameScreenTest, ContinuingTheSavedMatchResumesItWithItsHud) {
  engine::Random::Global().InitState(7);
  BuildGame();
  PlayANewMatch();
  // One wand move makes the saved match differ from a fresh one: 1 movement instead of 0, and 2
  // uses left instead of 3.
  UseTheWand();
  const int seed = klondike::Deck::GameSeed();
  const int score = Score();
  Back();
  TapInPopup(PopupLayoutBuilder::POSITIVE_BUTTON);
  RunFor(1.0f);
  MarkHostLines();
  Tap("PlayButton");
  TapInPopup(PopupLayoutBuilder::POSITIVE_BUTTON);
  RunFor(1.5f);
  EXPECT_EQ(klondike::Deck::GameSeed(), seed);
  EXPECT_EQ(Score(), score);
  EXPECT_EQ(Hud().scoreText->GetText(), std::to_string(score));
  EXPECT_EQ(Hud().movementsText->GetText(), "1");
  EXPECT_EQ(Hud().magicWandRemainingQuantity->GetText(), "2");
  const Lines lines = HostLinesSinceMark();
  // Resuming is reported as a single match_continue line.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "match_continue"), 1) << ::testing::PrintToString(lines);
}

// --- the edition's switches ---

struct FlavorCase {
  const char* name;
  klondike::MatchFlavor flavor;
  float panelY;  // where the panel rests once the match is dealt
};

// GoogleTest finds this by the parameter's namespace and prints the case's name in place of its
// raw bytes.
void PrintTo(const FlavorCase& c, std::ostream* out) { *out << c.name; }

// Adds the parameter to the same fixture, so the flavor cases go through the same Start as the
// plain tests.
class GameScreenFlavors : public GameScreenTest, public ::testing::WithParamInterface<FlavorCase> {};

TEST_P(GameScreenFlavors, TheEditionsSwitchesShapeTheHud) {
  // Must come before Start, because the table receives its flavor when it is built.
  flavor_ = GetParam().flavor;
  Start();
  EXPECT_FLOAT_EQ(PanelY(), GetParam().panelY);
  EXPECT_EQ(Hud().standardBannerBackground->Owner().ActiveSelf(), flavor_.HasAd);
  EXPECT_EQ(Hud().tipButton->Owner().ActiveSelf(), flavor_.Tip);
  EXPECT_EQ(Hud().magicWandButton->Owner().ActiveSelf(), flavor_.MagicWand);
  EXPECT_EQ(Hud().undoButton->Owner().ActiveSelf(), flavor_.Undo);
  EXPECT_EQ(Hud().movementsText->Owner().ActiveSelf(), flavor_.DisplayMovementsHUD);
  EXPECT_EQ(Hud().movementsLabelText->Owner().ActiveSelf(), flavor_.DisplayMovementsHUD);
  // The view is called directly with a number: a shown counter turns to "5", a hidden one keeps
  // its empty text.
  View().UpdateMovementsText(5);
  EXPECT_EQ(Hud().movementsText->GetText(), flavor_.DisplayMovementsHUD ? "5" : "")
      << "a hidden counter is left untouched";
  // Whatever height the panel rested at, 0 or 150, it ends at minus its own height once the match
  // is left.
  Match().ExitGame();
  RunFor(0.3f);
  EXPECT_FLOAT_EQ(PanelY(), -Hud().bottomPanel->Height()) << "out of view while no match is played";
}

// A banner lifts the panel to 150, and switching the tools off leaves it at 0. The case names
// become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Editions, GameScreenFlavors,
    ::testing::Values(FlavorCase{"Everything", {}, 0.0f},
                      FlavorCase{"Adverts", {.HasAd = true}, 150.0f},
                      FlavorCase{"NoCounterNoTools",
                                 {.DisplayMovementsHUD = false, .Tip = false, .MagicWand = false, .Undo = false},
                                 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the hand-over of a won match ---

TEST_F(GameScreenTest, UntilTheEndGameScreenTakesAWonMatchItsHandOverCompletesAndThePlayerGoesHome) {
  Start();
  int started = 0, ended = 0;
  // With the default hand-over both callbacks have run by the time the call returns, so they are
  // checked before any frame passes.
  Events().OnEndGame([&] { ++started; }, [&] { ++ended; });
  EXPECT_EQ(started, 1);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(HostLinesSinceMark(), Lines{"endgame_animation_started"});
  RunFor(1.0f);
  Back();
  EXPECT_FALSE(Popups().IsPopupVisible()) << "a won match is not left by the back key: it is on its way home";
  // One second has already passed since the win, so this ends 0.75 seconds after WON_MATCH_SECONDS
  // (1.0 + W - 0.25 = W + 0.75), which leaves time for the change of screens.
  RunFor(klondike::GameScreenEvents::WON_MATCH_SECONDS - 0.25f);
  EXPECT_EQ(Navigator().CurrentScreen(), ScreenID::MAIN);
  EXPECT_FALSE(table_.gameHandlerObject->ActiveSelf());
  // No leave_screen or leave_game line stands among them: the way home after a win is not reported
  // as leaving the match.
  EXPECT_EQ(HostLinesSinceMark(), (Lines{"endgame_animation_started", "game_screen_disappear", "home_screen_opened"}));
}

TEST_F(GameScreenTest, TheEndGameScreensHandOverOpensItOverTheMatchWithTheCardsLocked) {
  Start({.endGameHandOver = klondike::EndGameHandOver::EndGameScreen});
  int started = 0, ended = 0;
  Events().OnEndGame([&] { ++started; }, [&] { ++ended; });
  // The end screen is reported within the call itself, while the callbacks are checked only after
  // a second has run.
  EXPECT_EQ(HostLinesSinceMark(), (Lines{"endgame_animation_started", "game_screen_disappear", "endgame_screen_appear"}));
  EXPECT_FALSE(cardInput_->Enabled());
  EXPECT_EQ(sounds_.layered, 1);
  RunFor(1.0f);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Screen(ScreenID::END_GAME).ActiveSelf());
  // Like the configuration, the end screen is a layer: it is active, and the navigator stays on
  // GAME.
  EXPECT_EQ(Navigator().CurrentScreen(), ScreenID::GAME);
}

}  // namespace
}  // namespace screens_test
