// The main screen as a player uses it, through taps on its laid-out buttons
// and the back key: play or continue, the draw mode and the Vegas switch,
// the configuration and statistics screens, more games, sharing, the two
// hidden tap counters, the day and night city and the logo's language.
#include <gtest/gtest.h>

#include <algorithm>

#include "ScreensTestSupport.h"
#include "engine/ui/Image.h"
#include "persistence/Preferences.h"
#include "screens/controls/CustomToggle.h"
#include "screens/main/MainScreenArt.h"
#include "screens/main/MainScreenEvents.h"
#include "screens/main/MainScreenViewHandler.h"
#include "screens/popups/PopupLayoutBuilder.h"
#include "settings/URL.h"

namespace screens_test {
namespace {

using klondike::DrawMode;
using klondike::PopupLayoutBuilder;
using klondike::Preferences;
using klondike::ScreenID;

class MainScreenTest : public InterfaceFixture {
 protected:
  void Start() {
    BuildInterface();
    ReachMainScreen();
    MarkHostLines();
  }
  klondike::MainScreenEvents& Events() { return *ui_.main; }
  klondike::MainScreenViewHandler& View() {
    return *Screen(ScreenID::MAIN).GetComponent<klondike::MainScreenViewHandler>();
  }
  // Matches whole lines of HostLines(), not of HostLinesSinceMark(). A prefix is part of the line,
  // so the debugger request has to be asked for as "event ShowMediationDebugger".
  int Count(const std::string& line) {
    const auto lines = HostLines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  // The seed is what the tests recognise this game by: 4242 must come back both from the started
  // match and from Preferences.
  static klondike::SavedGame ASavedGame() {
    klondike::SavedGame saved;
    saved.GameSeed = 4242;
    saved.Score = 35;
    saved.TimeElapsed = "03:10";
    return saved;
  }
};

TEST_F(MainScreenTest, PlayWithoutASavedGameStartsANewMatchWhenTheTransitionEnds) {
  Start();
  Tap("PlayButton");
  EXPECT_EQ(sounds_.clicks, 1);
  EXPECT_TRUE(game_->starts.empty()) << "the match waits for the transition";
  // The navigator already names the game screen while the transition runs. CurrentScreen()
  // therefore says nothing about whether the match has started; only game_->starts does.
  EXPECT_EQ(Navigator().CurrentScreen(), ScreenID::GAME);
  RunFor(0.5f);
  ASSERT_EQ(game_->starts.size(), 1u);
  EXPECT_TRUE(game_->starts[0].newGame);
  EXPECT_FALSE(game_->starts[0].savedGame.has_value());
  EXPECT_TRUE(Screen(ScreenID::GAME).ActiveSelf());
  EXPECT_FALSE(Screen(ScreenID::MAIN).ActiveSelf());
}

TEST_F(MainScreenTest, ASecondPlayBeforeTheTransitionEndsStartsTheMatchOnce) {
  Start();
  // Calls the handler directly instead of tapping, so the second press surely reaches it and the
  // test does not depend on whether a button can be hit during a transition.
  Events().OnSingleplayerButtonClick();
  Frames(3);
  Events().OnSingleplayerButtonClick();
  // Twice the half second in which one play starts its match, so a second start waiting behind the
  // first would show up too.
  RunFor(1.0f);
  EXPECT_EQ(game_->starts.size(), 1u);
}

// Declared ahead because the two types need each other: the answer's function takes the fixture,
// and the fixture takes the answer as its parameter.
class SavedGameChoice;

// One way of answering the saved game popup, with what must follow from it.
struct SavedGameAnswer {
  const char* name;
  std::function<void(SavedGameChoice&)> answer;
  std::optional<bool> startsNewGame;  // none: nothing starts
  std::vector<std::string> triggers;
};

// GoogleTest finds this by argument-dependent lookup. Without it a failure would print the
// struct's raw bytes, since a std::function has no readable form.
void PrintTo(const SavedGameAnswer& c, std::ostream* out) { *out << c.name; }

// The answers are lambdas outside the class, so the fixture members they call are made public
// here. A new answer that needs another member has to add it to the list.
class SavedGameChoice : public MainScreenTest, public ::testing::WithParamInterface<SavedGameAnswer> {
 public:
  using InterfaceFixture::Back;
  using InterfaceFixture::TapAt;
  using InterfaceFixture::WaitOutTheGate;
  // The search starts at the yes/no layout because other layouts have buttons of the same names.
  void TapInPopup(const char* button) { Tap(button, &Layout(PopupLayoutBuilder::YES_NO_LAYOUT)); }
};

TEST_P(SavedGameChoice, OnPlayTheSavedGamePopupContinuesStartsAnewOrLeavesThePlayerHere) {
  const SavedGameAnswer& c = GetParam();
  Preferences::SaveGame(ASavedGame());
  Start();
  Tap("PlayButton");
  ASSERT_TRUE(Popups().IsPopupVisible());
  EXPECT_EQ(HostLinesSinceMark(), std::vector<std::string>{"game_saved_screen_opened"});
  // Drops the opened trigger, so that the comparison with c.triggers sees only what the answer
  // itself sent.
  MarkHostLines();
  c.answer(*this);
  RunFor(0.75f);
  EXPECT_FALSE(Popups().IsPopupVisible());
  EXPECT_EQ(HostLinesSinceMark(), c.triggers);
  // Asks whether a match starts at all, not which one: "Continue" holds false and still enters
  // this branch, where the value is compared with newGame.
  if (c.startsNewGame) {
    ASSERT_EQ(game_->starts.size(), 1u);
    // Both answers hand over the saved game, so only newGame tells continuing from starting anew.
    // A play with nothing stored, by contrast, has no savedGame at all.
    EXPECT_EQ(game_->starts[0].newGame, *c.startsNewGame);
    ASSERT_TRUE(game_->starts[0].savedGame.has_value()) << "the saved game travels along, also when dropped";
    EXPECT_EQ(game_->starts[0].savedGame->GameSeed, 4242);
    EXPECT_EQ(Navigator().CurrentScreen(), ScreenID::GAME);
  } else {
    EXPECT_TRUE(game_->starts.empty());
    EXPECT_EQ(Navigator().CurrentScreen(), ScreenID::MAIN);
    ASSERT_TRUE(Preferences::GetSavedGame().has_value()) << "the saved game stays";
    EXPECT_EQ(Preferences::GetSavedGame()->GameSeed, 4242);
  }
}

// Leaving the popup without choosing sends a second trigger ending in "_sm"; the yes and no
// buttons send only the first.
const std::vector<std::string> kClosedWithoutAnswer{"game_saved_screen_closed", "game_saved_screen_closed_sm"};

INSTANTIATE_TEST_SUITE_P(
    Answers, SavedGameChoice,
    ::testing::Values(
        SavedGameAnswer{"Continue", [](auto& t) { t.TapInPopup(PopupLayoutBuilder::POSITIVE_BUTTON); }, false,
                        {"game_saved_screen_closed"}},
        SavedGameAnswer{"StartAnew", [](auto& t) { t.TapInPopup(PopupLayoutBuilder::NEGATIVE_BUTTON); }, true,
                        {"game_saved_screen_closed"}},
        SavedGameAnswer{"CloseButton", [](auto& t) { t.TapInPopup(PopupLayoutBuilder::CLOSE_BUTTON); }, std::nullopt,
                        kClosedWithoutAnswer},
        SavedGameAnswer{"Background", [](auto& t) { t.TapAt({40.0f, 40.0f}); }, std::nullopt, kClosedWithoutAnswer},
        SavedGameAnswer{"BackKey",
                        [](auto& t) {
                          // Only the back key waits for the interface gate first. The four answers
                          // by tap follow directly on the popup's opening.
                          t.WaitOutTheGate();
                          t.Back();
                        },
                        std::nullopt, kClosedWithoutAnswer}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainScreenTest, TheDrawModeChoiceIsStoredAndMarkedThroughTheInterfaceGate) {
  Start();
  // Both buttons have a child named "Selected", so each search is limited to its own button.
  engine::GameObject& one = Get("Selected", &Get("DrawOneButton"));
  engine::GameObject& three = Get("Selected", &Get("DrawThreeButton"));
  EXPECT_TRUE(one.ActiveSelf());
  EXPECT_FALSE(three.ActiveSelf());
  Tap("DrawThreeButton");
  EXPECT_EQ(Preferences::GetSavedDrawMode(), DrawMode::THREE);
  EXPECT_FALSE(one.ActiveSelf());
  EXPECT_TRUE(three.ActiveSelf());
  EXPECT_EQ(sounds_.clicks, 1);
  // A refused tap changes nothing and is silent as well: the click count stays at 1. The gate
  // therefore has to be asked before the sound is played.
  Tap("DrawOneButton");
  EXPECT_EQ(Preferences::GetSavedDrawMode(), DrawMode::THREE) << "refused within half a second of the last";
  EXPECT_EQ(sounds_.clicks, 1);
  WaitOutTheGate();
  Tap("DrawOneButton");
  EXPECT_EQ(Preferences::GetSavedDrawMode(), DrawMode::ONE);
  EXPECT_TRUE(one.ActiveSelf());
}

TEST_F(MainScreenTest, TheStoredDrawModeAndVegasSwitchAreShownAfterARestart) {
  Start();
  Tap("VegasToggle");
  EXPECT_TRUE(Preferences::IsVegasModeEnabled());
  // No wait is needed after the Vegas switch: this tap goes through at once, as the stored draw
  // mode shows after the restart.
  Tap("DrawThreeButton");
  // The application starts again with what was stored.
  EndScene();
  NewScene();
  Start();
  // Looked up again after the second Start(), since no object of the ended scene may be used any
  // more.
  EXPECT_TRUE(Get("VegasToggle").GetComponent<klondike::CustomToggle>()->IsEnabled());
  EXPECT_TRUE(Get("Selected", &Get("DrawThreeButton")).ActiveSelf());
  EXPECT_FALSE(Get("Selected", &Get("DrawOneButton")).ActiveSelf());
  // Were the switch not set from the stored value, it would stand at off here and this tap would
  // store true. Storing false proves that it began at on.
  Tap("VegasToggle");
  EXPECT_FALSE(Preferences::IsVegasModeEnabled()) << "the switch stores what it shows";
}

TEST_F(MainScreenTest, ConfigurationAndStatisticsOpenOverTheMainScreenWithTheirTriggers) {
  Start();
  Tap("ConfigButton");
  EXPECT_EQ(HostLinesSinceMark(), std::vector<std::string>{"configuration_screen_opened"});
  // Compared as plain text, spaces included. The key analyticsbroker has no quotes, so a strict
  // JSON parser would refuse the string.
  EXPECT_EQ(ParametersOf("configuration_screen_opened"), R"([{ analyticsbroker : [{ "screen":"MAIN" }] } ])");
  RunFor(0.5f);
  EXPECT_TRUE(Screen(ScreenID::CONFIG).ActiveSelf());
  EXPECT_TRUE(Screen(ScreenID::MAIN).ActiveSelf());
  // A layered screen lies over the current one without replacing it: both are active and the
  // navigator still names the main screen.
  EXPECT_EQ(Navigator().CurrentScreen(), ScreenID::MAIN);
  EXPECT_EQ(sounds_.layered, 1);
  // Closes the configuration by a transition to NONE, so that the statistics button below can be
  // tapped. The mark that follows keeps lines sent by the closing out of the next comparison.
  Navigator().StartLayeredScreenTransition(ScreenID::CONFIG, ScreenID::NONE);
  RunFor(0.5f);

  MarkHostLines();
  Tap("StatsButton");
  EXPECT_EQ(HostLinesSinceMark(), std::vector<std::string>{"stats_screen_opened"});
  EXPECT_EQ(ParametersOf("stats_screen_opened"), "");
  RunFor(0.5f);
  EXPECT_TRUE(Screen(ScreenID::STATS).ActiveSelf());
  EXPECT_EQ(Navigator().CurrentScreen(), ScreenID::MAIN);
  EXPECT_EQ(sounds_.clicks, 0) << "these two play only the layered sound";
}

TEST_F(MainScreenTest, MoreGamesOpensTheMakersStorePageAndShareOffersTheGamesLink) {
  Start();
  Tap("MoreGamesButton");
  // Comparing the whole vector also proves that the page was opened exactly once.
  EXPECT_EQ(browser_.addresses, std::vector<std::string>{std::string(klondike::URL::TOLVANA_STORE_LINK)});
  EXPECT_EQ(sounds_.clicks, 1);
  Tap("ShareButton");
  ASSERT_EQ(share_.shared.size(), 1u);
  EXPECT_EQ(share_.shared[0].text, "Play with me: " + std::string(klondike::URL::SOLITAIRE_STORE_LINK));
  EXPECT_EQ(share_.shared[0].subject, "ShareMessageTitle");
  EXPECT_EQ(share_.shared[0].contentType, "text/plain");
  // Comes directly after the first share and is refused, so the count stays at 1. After the wait
  // the same tap brings it to 2.
  Tap("ShareButton");
  EXPECT_EQ(share_.shared.size(), 1u) << "sharing passes the interface gate";
  WaitOutTheGate();
  Tap("ShareButton");
  EXPECT_EQ(share_.shared.size(), 2u);
}

TEST_F(MainScreenTest, TheBackKeyAsksToQuitClosesAVisiblePopupAndYesQuitsAfterItsTrigger) {
  Start();
  Back();
  ASSERT_TRUE(Popups().IsPopupVisible());
  EXPECT_EQ(HostLinesSinceMark(), std::vector<std::string>{"quit_application_screen_opened"});
  WaitOutTheGate();
  // The same key has two meanings: with no popup visible it asks to quit, with one visible it
  // closes that popup and does not quit.
  Back();
  EXPECT_FALSE(Popups().IsPopupVisible()) << "the back key closes the visible popup";
  EXPECT_EQ(Count("quit_application_screen_closed"), 1);
  EXPECT_EQ(quit_.quits, 0);

  WaitOutTheGate();
  Back();
  ASSERT_TRUE(Popups().IsPopupVisible());
  // -1 can be no count, so it would show that onQuit never ran.
  int closedWhenQuitting = -1;
  // Counts at the very moment of quitting. A count taken after the tap would be 2 even if the
  // trigger were sent too late. The two are the earlier close by the back key and this yes.
  quit_.onQuit = [&] { closedWhenQuitting = Count("quit_application_screen_closed"); };
  RunFor(0.5f);
  Tap(PopupLayoutBuilder::POSITIVE_BUTTON, &Layout(PopupLayoutBuilder::YES_NO_LAYOUT));
  EXPECT_EQ(quit_.quits, 1);
  EXPECT_EQ(closedWhenQuitting, 2) << "the closed trigger goes before the application quits";
}

TEST_F(MainScreenTest, EveryThirdTapOnTheGamesLogoAsksTheHostForItsDebugger) {
  Start();
  // The counter starts again at every third tap: taps 3 and 6 each ask the host, and tap 7 leaves
  // it at 1. No wait is needed between the taps, so the interface gate does not hold them back.
  for (int i = 0; i < 7; ++i) Tap("Logo", &Screen(ScreenID::MAIN));
  EXPECT_EQ(Count("event ShowMediationDebugger"), 2);
  EXPECT_EQ(Events().TotalMediatioNDebuggerClicks(), 1);
  EXPECT_EQ(sounds_.clicks, 0);
}

TEST_F(MainScreenTest, EveryTenthTapOnTheMakersLogoRaisesATestErrorThatIsReportedAndSurvived) {
  Start();
  for (int i = 0; i < 9; ++i) Tap("MakerLogo");
  EXPECT_TRUE(reporter_.reports.empty());
  EXPECT_EQ(Events().TotalSimulateCrashClicks(), 9);
  Tap("MakerLogo");
  // The report names the handler first and the error's message second. Both are compared
  // literally, so renaming the handler's report means changing this test.
  ASSERT_EQ(reporter_.reports.size(), 1u);
  EXPECT_EQ(reporter_.reports[0].first, "MainScreenEvents::OnTolvanaLogoButtonClick");
  EXPECT_EQ(reporter_.reports[0].second, "Crash for testing...");
  // The counter has to return to 0 although this tap ends in an error. Otherwise it would stay at
  // 10, and the next tap would not count as the first.
  EXPECT_EQ(Events().TotalSimulateCrashClicks(), 0);
  Tap("MakerLogo");
  EXPECT_EQ(Events().TotalSimulateCrashClicks(), 1) << "the eleventh tap counts as the first again";
  Tap("PlayButton");
  RunFor(0.5f);
  EXPECT_EQ(game_->starts.size(), 1u) << "the game goes on";
}

struct HourCase {
  int hour;
  bool night;
};

void PrintTo(const HourCase& c, std::ostream* out) { *out << "hour " << c.hour; }

class CityByTheClock : public MainScreenTest, public ::testing::WithParamInterface<HourCase> {};

TEST_P(CityByTheClock, TheHourChoosesTheDayOrNightCity) {
  // Must be set before Start(), because the look is already chosen when the main screen is
  // reached.
  hour_ = GetParam().hour;
  Start();
  // The expected colours come from the same art the screen uses, so a change of the theme colours
  // does not break the test.
  const klondike::MainScreenArt art = klondike::MainScreenArt::Load();
  EXPECT_EQ(Get("CityNightWindows", &Screen(ScreenID::MAIN)).ActiveSelf(), GetParam().night);
  EXPECT_EQ(Get("Backdrop").GetComponent<engine::Image>()->Color(),
            GetParam().night ? art.nightThemeColor : art.morningThemeColor);
}

// The cases sit on both sides of each change: 3 is night and 4 is day, 17 is day and 18 is night.
// Hours 23 and 0 show that the night runs on over midnight.
INSTANTIATE_TEST_SUITE_P(Hours, CityByTheClock,
                         ::testing::Values(HourCase{0, true}, HourCase{3, true}, HourCase{4, false},
                                           HourCase{17, false}, HourCase{18, true}, HourCase{23, true}),
                         [](const auto& info) { return "Hour" + std::to_string(info.param.hour); });

TEST_F(MainScreenTest, ComingBackReportsTheHomeScreenAndTakesTheLookOfTheHourAgain) {
  Start();
  EXPECT_FALSE(Get("CityNightWindows", &Screen(ScreenID::MAIN)).ActiveSelf());
  Navigator().StartScreenTransition(ScreenID::MAIN, ScreenID::GAME);
  RunFor(0.5f);
  // The hour and the draw mode change while the main screen is hidden, so only a fresh reading on
  // return can show them.
  hour_ = 21;
  Preferences::SaveDrawMode(DrawMode::THREE);
  Navigator().StartScreenTransition(ScreenID::GAME, ScreenID::MAIN);
  RunFor(0.5f);
  // The last mark was made in Start(), so this covers both transitions: leaving for the game sends
  // no line, and coming back sends just this one.
  EXPECT_EQ(HostLinesSinceMark(), std::vector<std::string>{"home_screen_opened"});
  EXPECT_TRUE(Get("CityNightWindows", &Screen(ScreenID::MAIN)).ActiveSelf());
  EXPECT_TRUE(Get("Selected", &Get("DrawThreeButton")).ActiveSelf()) << "the stored draw mode is shown again";
}

TEST_F(MainScreenTest, ComingBackShowsTheStoredVegasFlagThatAContinuedMatchPutBack) {
  Start();
  Tap("VegasToggle");
  ASSERT_TRUE(Preferences::IsVegasModeEnabled());
  Navigator().StartScreenTransition(ScreenID::MAIN, ScreenID::GAME);
  RunFor(0.5f);
  // A continued match stores its own flag again, as it was dealt.
  Preferences::SaveVegasMode(false);
  Navigator().StartScreenTransition(ScreenID::GAME, ScreenID::MAIN);
  RunFor(0.5f);
  // The switch was left at on and the stored flag is now off. A screen that kept its old state
  // would still show on, and the next press would then store the wrong value.
  EXPECT_FALSE(Get("VegasToggle").GetComponent<klondike::CustomToggle>()->IsEnabled())
      << "the switch shows what the next new match is dealt with";
  WaitOutTheGate();
  Tap("VegasToggle");
  EXPECT_TRUE(Preferences::IsVegasModeEnabled()) << "a press turns on what was shown off";
}

// A device language and the logo path it must lead to. Afrikaans and Unknown stand for languages
// without a logo of their own, which fall back to the English one.
struct LogoCase {
  engine::SystemLanguage language;
  const char* path;
};

void PrintTo(const LogoCase& c, std::ostream* out) { *out << engine::SystemLanguageName(c.language); }

class LogoByLanguage : public MainScreenTest, public ::testing::WithParamInterface<LogoCase> {};

TEST_P(LogoByLanguage, TheLogoIsThePlayersLanguagesOrElseEnglishs) {
  language_ = GetParam().language;
  // The language is set in the fixture and in DeviceInfo, both before Start(), since the logo is
  // chosen while the interface comes up.
  engine::DeviceInfo::OverrideLanguage(language_);
  Start();
  ASSERT_TRUE(View().LogoPath().has_value());
  EXPECT_EQ(*View().LogoPath(), GetParam().path);
  // The path alone does not prove that there is a picture behind it; this checks that the image
  // really has a sprite.
  ASSERT_TRUE(Get("Logo", &Screen(ScreenID::MAIN)).GetComponent<engine::Image>()->GetSprite());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LogoByLanguage,
    ::testing::Values(LogoCase{engine::SystemLanguage::German, "Sprites/Logos/Game/German"},
                      LogoCase{engine::SystemLanguage::Arabic, "Sprites/Logos/Game/Arabic"},
                      LogoCase{engine::SystemLanguage::Afrikaans, "Sprites/Logos/Game/English"},
                      LogoCase{engine::SystemLanguage::Unknown, "Sprites/Logos/Game/English"}),
    [](const auto& info) { return std::string(engine::SystemLanguageName(info.param.language)); });

TEST(MainScreenArtTest, ALogoListWithoutTheLanguageOrEnglishGivesNoLogo) {
  using engine::SystemLanguage;
  // French appears twice to pin the order of the search: "fr" is found before "fr2". Greek is
  // absent and falls back to "en", although English is not the first entry.
  const std::vector<klondike::LanguageResourcePath> list{{SystemLanguage::French, "fr"}, {SystemLanguage::English, "en"},
                                                         {SystemLanguage::French, "fr2"}};
  EXPECT_EQ(klondike::MainScreenArt::LogoPathFor(list, SystemLanguage::French), "fr") << "the first entry wins";
  EXPECT_EQ(klondike::MainScreenArt::LogoPathFor(list, SystemLanguage::Greek), "en");
  // Raises the log's minimum level just for the lookup that finds neither language. The level is
  // shared by the whole process, so it is set to Info again afterwards for the tests that follow.
  engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
  EXPECT_EQ(klondike::MainScreenArt::LogoPathFor({{SystemLanguage::French, "fr"}}, SystemLanguage::Greek), std::nullopt);
  engine::Log::SetMinimumLevel(engine::LogLevel::Info);
}

}  // namespace
}  // namespace screens_test
