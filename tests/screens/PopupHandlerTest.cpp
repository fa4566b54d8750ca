// The popup handler beyond its tables: re-binding a visible layout, buttons of
// a hidden popup, the abandon popup's way home with the rating check, the
// loading indicator's 3 s self-hide, the debug panel's seed, and the
// extension points of the rating prompt and the feedback form.
#include <gtest/gtest.h>

#include "ScreensTestSupport.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "screens/controls/CustomToggle.h"
#include "screens/popups/BasePopup.h"
#include "screens/popups/DebugModePopup.h"
#include "screens/popups/LoadingPopup.h"
#include "screens/popups/PopupEvents.h"
#include "screens/popups/PopupLayoutBuilder.h"

namespace screens_test {
namespace {

using klondike::PopupLayoutBuilder;
using klondike::ScreenID;

// Unlike the main screen's tests, these need nothing stored beforehand, so SetUp brings up the
// interface and reaches the main screen for all of them. The tests call the handler directly, let
// at least a frame pass so that the layouts follow, and then answer by taps or let time run.
class PopupHandlerTest : public InterfaceFixture {
 protected:
  void SetUp() override {
    InterfaceFixture::SetUp();
    BuildInterface();
    ReachMainScreen();
    MarkHostLines();
  }
  // The quit, restart, reset, saved game and abandon popups all use this one layout. That is why
  // the tests check which popup's actions its buttons are bound to.
  engine::GameObject& YesNo() { return Layout(PopupLayoutBuilder::YES_NO_LAYOUT); }
  std::string TitleOf(engine::GameObject& layout) { return Get("Title", &layout).GetComponent<engine::Text>()->GetText(); }
  bool LoadingShown() { return Layout(PopupLayoutBuilder::LOADING_LAYOUT).ActiveSelf(); }
};

TEST_F(PopupHandlerTest, AConfirmationOverAVisibleOneRefillsAndRebindsTheSameLayout) {
  int continued = 0, restarted = 0;
  Popups().ShowStartSavedGamePopup([&] { ++continued; }, [] {});
  Frame();
  const auto first = Popups().GetCurrentPopup();
  Popups().ShowRestartGamePopup([&] { ++restarted; });
  Frame();
  EXPECT_NE(Popups().GetCurrentPopup(), first);
  EXPECT_EQ(TitleOf(YesNo()), "RestartGamePopupTitle");
  // The restart popup has no opened trigger of its own, so the saved game's line stands alone. A
  // closed line here would mean that the replaced popup had been hidden in the regular way.
  EXPECT_EQ(HostLinesSinceMark(), std::vector<std::string>{"game_saved_screen_opened"})
      << "the earlier popup is dropped without its hide analytics";
  // One tap has to reach only the newer popup. If binding added to the old actions instead of
  // replacing them, continued would be 1 as well.
  Tap(PopupLayoutBuilder::POSITIVE_BUTTON, &YesNo());
  EXPECT_EQ(restarted, 1);
  EXPECT_EQ(continued, 0);
  EXPECT_FALSE(YesNo().ActiveSelf());
}

TEST_F(PopupHandlerTest, AHiddenPopupsButtonsOnlyPlayTheClick) {
  Popups().ShowQuitApplicationPopup();
  Frame();
  Popups().HidePopup();
  Frame();
  // Hiding sends the closed trigger. The mark is made after it, so that any line found below could
  // only come from the dead buttons.
  MarkHostLines();
  auto& events = *YesNo().GetComponent<klondike::PopupEvents>();
  events.OnPositiveButtonClick();
  events.OnNegativeButtonClick();
  events.OnCloseButtonClick();
  events.Cancel();
  // Four calls but three clicks: the three buttons play the sound before anything else is decided,
  // while Cancel() is silent.
  EXPECT_EQ(sounds_.clicks, 3);
  EXPECT_TRUE(HostLinesSinceMark().empty());
  EXPECT_EQ(quit_.quits, 0);
  EXPECT_FALSE(Popups().IsPopupVisible());
  EXPECT_TRUE(Popups().GetCurrentPopup()) << "the hidden popup stays current";
}

TEST_F(PopupHandlerTest, HidingAndShowingOnTheSameLayoutInOneFrameLeavesItShownAndBound) {
  int confirmed = 0;
  // As a popup's own confirm action would: hide it, show the next one at once.
  Popups().ShowQuitApplicationPopup();
  Frame();
  Popups().HidePopup();
  // There is deliberately no frame between hiding and showing. Were the hide to switch the layout
  // off only later, it would hit the popup just shown, and the layout would be inactive below.
  Popups().ShowResetStatsPopup([&] { ++confirmed; });
  Frame();
  EXPECT_TRUE(YesNo().ActiveSelf());
  Tap(PopupLayoutBuilder::POSITIVE_BUTTON, &YesNo());
  EXPECT_EQ(confirmed, 1);
}

TEST_F(PopupHandlerTest, ConfirmingTheAbandonPopupGoesHomeAndThenAsksTheRatingPrompt) {
  Navigator().StartScreenTransition(ScreenID::MAIN, ScreenID::GAME);
  RunFor(0.5f);
  int left = 0;
  Popups().ShowAbandonGamePopup([&] { ++left; }, ScreenID::GAME);
  RunFor(0.5f);
  MarkHostLines();
  Tap(PopupLayoutBuilder::POSITIVE_BUTTON, &YesNo());
  EXPECT_EQ(left, 1);
  // The order matters too: the popup's own closed triggers come first, then the game screen's
  // disappearing, all within the tap and before the transition has ended.
  EXPECT_EQ(HostLinesSinceMark(),
            (std::vector<std::string>{"leave_screen_closed", "leave_screen_closed_sm", "game_screen_disappear"}));
  EXPECT_EQ(Navigator().CurrentScreen(), ScreenID::MAIN);
  EXPECT_TRUE(rating_.asked.empty()) << "the rating prompt waits for the transition's end";
  RunFor(0.5f);
  // Asked once, and with the screen that was reached, not the one that was left.
  EXPECT_EQ(rating_.asked, std::vector<ScreenID>{ScreenID::MAIN});
  EXPECT_TRUE(Screen(ScreenID::MAIN).ActiveSelf());
  EXPECT_FALSE(Screen(ScreenID::GAME).ActiveSelf());
}

TEST_F(PopupHandlerTest, TheLoadingIndicatorHidesItselfThreeSecondsAfterItWasLastShown) {
  Popups().SetLoadingVisibility(true);
  Frame();
  EXPECT_TRUE(LoadingShown());
  EXPECT_EQ(Get("Message", &Layout(PopupLayoutBuilder::LOADING_LAYOUT)).GetComponent<engine::Text>()->GetText(),
            "Loading");
  // Counted from the first showing, the second comes at 2 s and moves the hide from 3 s to 5 s. At
  // 4.9 s the indicator is still there, which the first deadline alone would not allow; at 5.1 s
  // it is gone.
  RunFor(2.0f);
  Popups().SetLoadingVisibility(true);  // shown again: another 3 s
  RunFor(2.9f);
  EXPECT_TRUE(LoadingShown());
  RunFor(0.2f);
  EXPECT_FALSE(LoadingShown());
  EXPECT_FALSE(Popups().IsPopupVisible());
}

TEST_F(PopupHandlerTest, HidingTheLoadingIndicatorCancelsItsPendingHide) {
  Popups().SetLoadingVisibility(true);
  RunFor(1.0f);
  Popups().SetLoadingVisibility(false);
  Frame();
  EXPECT_FALSE(LoadingShown());
  Popups().ShowQuitApplicationPopup();
  // The cancelled hide was due 3 s after the showing, about 2 s into this wait. Had it survived,
  // it would have closed the quit popup.
  RunFor(3.0f);
  EXPECT_TRUE(YesNo().ActiveSelf()) << "no delayed hide was left to close it";
}

TEST_F(PopupHandlerTest, TheDelayedHideClosesWhicheverPopupIsCurrentThen) {
  Popups().SetLoadingVisibility(true);
  RunFor(1.0f);
  Popups().ShowQuitApplicationPopup();
  // Brings the time to 2.9 s after the indicator was shown, just before its hide is due. The 0.2 s
  // further down pass that moment.
  RunFor(1.9f);
  EXPECT_TRUE(YesNo().ActiveSelf());
  MarkHostLines();
  RunFor(0.2f);
  EXPECT_FALSE(YesNo().ActiveSelf());
  // The delayed hide takes the regular way, so the popup it closes also sends its closed trigger.
  EXPECT_EQ(HostLinesSinceMark(), std::vector<std::string>{"quit_application_screen_closed"});
  EXPECT_TRUE(LoadingShown()) << "the loading layout was not the current popup any more";
}

TEST_F(PopupHandlerTest, ATapOnTheShadeHidesTheLoadingIndicator) {
  Popups().SetLoadingVisibility(true);
  RunFor(0.5f);
  TapAt({30.0f, 30.0f});
  EXPECT_FALSE(LoadingShown());
}

TEST_F(PopupHandlerTest, TheDebugPanelPassesOnTheTypedSeedAndTheSwitch) {
  std::vector<std::pair<int, bool>> confirmed;
  Popups().ShowDebugModePopup([&](int seed, bool always) { confirmed.emplace_back(seed, always); });
  RunFor(0.5f);
  engine::GameObject& layout = Layout(PopupLayoutBuilder::DEBUG_LAYOUT);
  EXPECT_EQ(Get("GameSeedLabel", &layout).GetComponent<engine::Text>()->GetText(), "GameSeedPopupMessage");
  EXPECT_EQ(Get("AutoCompleteLabel", &layout).GetComponent<engine::Text>()->GetText(), "AutoCompletePopupTitle");
  // The tap gives the field the focus, and the queued text arrives there with the next frame.
  Tap("SeedField", &layout);
  engine::Input::QueueText("-1234");
  Frame();
  EXPECT_EQ(Get("SeedField", &layout).GetComponent<engine::InputField>()->GetText(), "-1234");
  WaitOutTheGate();
  Tap("AutoCompleteToggle", &layout);
  WaitOutTheGate();
  Tap(PopupLayoutBuilder::POSITIVE_BUTTON, &layout);
  // One tap on the switch gives true, so the panel opens with it off. The minus sign must survive
  // the typing and the parsing.
  EXPECT_EQ(confirmed, (std::vector<std::pair<int, bool>>{{-1234, true}}));
  EXPECT_FALSE(Popups().IsPopupVisible());

  // Nothing typed is 0.
  Popups().ShowDebugModePopup([&](int seed, bool always) { confirmed.emplace_back(seed, always); });
  RunFor(0.5f);
  // The layout is used again for the second panel, so the field is emptied explicitly in case the
  // earlier seed is still in it.
  Get("SeedField", &layout).GetComponent<engine::InputField>()->SetText("");
  Tap(PopupLayoutBuilder::POSITIVE_BUTTON, &layout);
  ASSERT_EQ(confirmed.size(), 2u);
  EXPECT_EQ(confirmed[1].first, 0);
}

// Zero is also the answer to unreadable text, so a caller cannot tell a typed 0 from a mistake.
// Blanks around the number are dropped, blanks inside it spoil it, and a partly readable text such
// as "12a" counts as nothing, not as 12.
TEST(DebugSeedTest, OnlyASigned32BitDecimalNumberIsASeedAnythingElseIsZero) {
  struct Case {
    const char* text;
    int seed;
  };
  // 2147483647 is the largest int and is kept, while one more gives 0 instead of wrapping round.
  // The smallest int is written as a subtraction because 2147483648 itself does not fit an int.
  for (const Case& c : {Case{"42", 42}, Case{"  42\t", 42}, Case{"-17", -17}, Case{"+5", 5}, Case{"2147483647", 2147483647},
                        Case{"-2147483648", -2147483647 - 1}, Case{"", 0}, Case{"   ", 0}, Case{"abc", 0}, Case{"12a", 0},
                        Case{"1 2", 0}, Case{"2147483648", 0}, Case{"+-5", 0}, Case{"- 5", 0}, Case{"3.5", 0}}) {
    EXPECT_EQ(klondike::DebugModePopup::ParseSeed(c.text), c.seed) << '"' << c.text << '"';
  }
}

// A popup of another part of the game, shown through the handler's extension points.
class StandInRatingPopup final : public klondike::BasePopup {
 public:
  // Keeps the screen it was made for, so that the test can tell the second factory's popup from
  // the first one's.
  StandInRatingPopup(engine::GameObject& layout, ScreenID screen) : BasePopup(layout), screen(screen) {}
  ScreenID screen;
};

TEST_F(PopupHandlerTest, TheRatingPromptAndTheFeedbackFormComeThroughTheirFactories) {
  // Only errors are logged during the call that has no factory to turn to; the level is lowered
  // again right after it.
  engine::Log::SetMinimumLevel(engine::LogLevel::Error);
  Popups().ShowRatingPopup(ScreenID::MAIN);
  EXPECT_FALSE(Popups().GetCurrentPopup()) << "without a factory nothing is shown";
  engine::Log::SetMinimumLevel(engine::LogLevel::Warning);

  engine::GameObject& layout = Layout(PopupLayoutBuilder::OK_LAYOUT);
  std::vector<ScreenID> made;
  Popups().SetRatingPopupFactory([&](klondike::PopupHandler&, ScreenID screen) {
    made.push_back(screen);
    return std::make_shared<StandInRatingPopup>(layout, screen);
  });
  Popups().SetSendSuggestionPopupFactory([&](klondike::PopupHandler&, ScreenID screen) {
    made.push_back(screen);
    return std::make_shared<StandInRatingPopup>(layout, screen);
  });
  Popups().ShowRatingPopup(ScreenID::MAIN);
  Frame();
  EXPECT_TRUE(Popups().IsPopupVisible());
  EXPECT_TRUE(layout.ActiveSelf());
  Popups().HidePopup();
  Popups().ShowSendSuggestionPopup(ScreenID::CONFIG);
  Frame();
  EXPECT_EQ(made, (std::vector<ScreenID>{ScreenID::MAIN, ScreenID::CONFIG}));
  // The cast is to a reference, so a current popup of another type throws std::bad_cast and fails
  // the test instead of giving null.
  EXPECT_EQ(dynamic_cast<StandInRatingPopup&>(*Popups().GetCurrentPopup()).screen, ScreenID::CONFIG);
}

}  // namespace
}  // namespace screens_test
