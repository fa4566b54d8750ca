// The navigator on the interface's real animator: which layers a transition
// plays and when, what it does to the current screen, the layered sound, the
// events the screen graph relies on, and the one-shot observers.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ScreensTestSupport.h"
#include "engine/anim/Animator.h"

namespace screens_test {
namespace {

using klondike::ScreenAnimationLayer;
using klondike::ScreenID;

// Drives the navigator of a fully built interface frame by frame and compares three views of a
// transition: the state each animator layer is in, whether a screen's object is active, and which
// screen the navigator calls current. Set-up leaves the interface settled on MAIN, and the tests
// move on from there. The current screen changes inside the start call while the layers change on
// a later frame, so checks are made both before and after frames run. Observers are fired by real
// animations or by calling the navigator's event methods directly.
class ScreenNavigatorTest : public InterfaceFixture {
 protected:
  // The order matters: the base set-up makes the scene the interface is built in, and MAIN is
  // reached only by running frames of that interface. A failed assertion in ReachMainScreen is
  // fatal, so googletest then skips the test body.
  void SetUp() override {
    InterfaceFixture::SetUp();
    BuildInterface();
    ReachMainScreen();
  }
  // Showing and hiding have separate layers, so one transition can be in two states at once: after
  // MAIN to GAME the show layer reads "GAME" and the hide layer "MAIN".
  const std::string& State(ScreenAnimationLayer layer) {
    return Navigator().ScreenAnimatorController().CurrentState(klondike::LayerIndex(layer));
  }
};

TEST_F(ScreenNavigatorTest, AFullTransitionMovesTheCurrentScreenAtOnceAndPlaysBothLayersAtTheStructuralPoint) {
  // Later counts are compared with this baseline, so nothing played during set-up can affect the
  // result.
  const int layeredBefore = sounds_.layered;
  Navigator().StartScreenTransition(ScreenID::MAIN, ScreenID::GAME);
  EXPECT_EQ(Navigator().CurrentScreen(), ScreenID::GAME);
  EXPECT_EQ(State(ScreenAnimationLayer::SHOW_SCREEN), "MAIN") << "played at the frame's structural point, not at once";
  Frame();
  EXPECT_EQ(State(ScreenAnimationLayer::SHOW_SCREEN), "GAME");
  EXPECT_EQ(State(ScreenAnimationLayer::HIDE_SCREEN), "MAIN");
  // Half a second is 16 frames, enough for the hide state to reach its end, where the old screen
  // is switched off.
  RunFor(0.5f);
  EXPECT_TRUE(Screen(ScreenID::GAME).ActiveSelf());
  EXPECT_FALSE(Screen(ScreenID::MAIN).ActiveSelf()) << "the hidden screen is switched off at the end of its state";
  EXPECT_EQ(sounds_.layered, layeredBefore) << "a full-screen transition plays no sound";

  Navigator().StartScreenTransition(ScreenID::GAME, ScreenID::MAIN);
  RunFor(0.5f);
  EXPECT_EQ(Navigator().CurrentScreen(), ScreenID::MAIN) << "splash, main, game, main ends on main";
  EXPECT_TRUE(Screen(ScreenID::MAIN).ActiveSelf());
  EXPECT_FALSE(Screen(ScreenID::GAME).ActiveSelf());
}

TEST_F(ScreenNavigatorTest, LayeredTransitionsLeaveTheCurrentScreenAndPlayTheLayeredSoundBothWays) {
  // The second pass relies on the first having closed CONFIG and left MAIN current, because it
  // begins with MAIN to GAME.
  for (ScreenID under : {ScreenID::MAIN, ScreenID::GAME}) {
    SCOPED_TRACE(std::string(klondike::ScreenIDName(under)));
    if (under == ScreenID::GAME) {
      Navigator().StartScreenTransition(ScreenID::MAIN, ScreenID::GAME);
      RunFor(0.5f);
    }
    const int before = sounds_.layered;
    Navigator().StartLayeredScreenTransition(ScreenID::NONE, ScreenID::CONFIG);
    // Checked before any frame has run, so the sound has to come from the start call itself and
    // not from the animation.
    EXPECT_EQ(sounds_.layered, before + 1);
    RunFor(0.5f);
    EXPECT_EQ(State(ScreenAnimationLayer::SHOW_LAYERED_SCREEN), "CONFIG");
    // Opening from NONE hides nothing, so the hide layer rests in its NONE state.
    EXPECT_EQ(State(ScreenAnimationLayer::HIDE_LAYERED_SCREEN), "NONE");
    EXPECT_TRUE(Screen(ScreenID::CONFIG).ActiveSelf());
    EXPECT_TRUE(Screen(under).ActiveSelf()) << "the screen beneath stays";
    EXPECT_EQ(Navigator().CurrentScreen(), under);

    Navigator().StartLayeredScreenTransition(ScreenID::CONFIG, ScreenID::NONE);
    EXPECT_EQ(sounds_.layered, before + 2) << "closing a layer plays the sound too";
    RunFor(0.5f);
    EXPECT_FALSE(Screen(ScreenID::CONFIG).ActiveSelf());
    EXPECT_EQ(Navigator().CurrentScreen(), under);
  }
}

// One transition and the events it should raise. The flags are enough to describe the order, as a
// start is expected ahead of an end. The name becomes part of the test's name, so it has to be
// unique and made of letters, digits or underscores.
struct EventCase {
  const char* name;
  std::function<void(klondike::ScreenNavigator&)> start;
  bool raisesStart;
  bool raisesEnd;
};

// googletest finds this overload by argument lookup and prints the case's name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const EventCase& c, std::ostream* out) { *out << c.name; }

// WithParamInterface adds GetParam to a fixture that already derives from Test.
class NavigatorEvents : public ScreenNavigatorTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(NavigatorEvents, RaiseTheEventsTheScreenGraphReliesOnAndNoOthers) {
  const EventCase& c = GetParam();
  // Over a match, where every one of these transitions can happen.
  Navigator().StartScreenTransition(ScreenID::MAIN, ScreenID::GAME);
  // Lets the end event of this first transition pass before the observers are set, or it would
  // land in the journal.
  RunFor(0.5f);
  std::vector<std::string> journal;
  Navigator().SetAnimationStartListener([&] { journal.push_back("start"); });
  Navigator().SetAnimationEndListener([&] { journal.push_back("end"); });
  c.start(Navigator());
  Frames(2);
  // Sampled after two frames, 1/16 s, so a start event that came only late in the animation would
  // fail the check below.
  const bool startedAtOnce = !journal.empty() && journal.front() == "start";
  RunFor(1.0f);
  std::vector<std::string> expected;
  if (c.raisesStart) expected.push_back("start");
  if (c.raisesEnd) expected.push_back("end");
  EXPECT_EQ(journal, expected);
  if (c.raisesStart) {
    EXPECT_TRUE(startedAtOnce) << "the start event comes as the animation begins";
  }
  // The observers refer to the local journal, and in the cases without events they are still
  // waiting here. Clearing them keeps them from outliving it.
  Navigator().SetAnimationStartListener({});
  Navigator().SetAnimationEndListener({});
}

// The cases that close a screen open it first with no frame in between. The opening is overtaken
// before its state begins, which is why CloseEndGame expects no start event while OpenEndGame
// does.
INSTANTIATE_TEST_SUITE_P(
    Transitions, NavigatorEvents,
    ::testing::Values(
        EventCase{"GameToMain", [](auto& n) { n.StartScreenTransition(ScreenID::GAME, ScreenID::MAIN); }, false, true},
        EventCase{"MainToGame",
                  [](auto& n) {
                    // The test stands on GAME, so it has to leave for MAIN before it can enter
                    // GAME again.
                    n.StartScreenTransition(ScreenID::GAME, ScreenID::MAIN);
                    n.StartScreenTransition(ScreenID::MAIN, ScreenID::GAME);
                  },
                  false, true},
        EventCase{"OpenEndGame", [](auto& n) { n.StartLayeredScreenTransition(ScreenID::NONE, ScreenID::END_GAME); },
                  true, true},
        EventCase{"CloseEndGame",
                  [](auto& n) {
                    n.StartLayeredScreenTransition(ScreenID::NONE, ScreenID::END_GAME);
                    n.StartLayeredScreenTransition(ScreenID::END_GAME, ScreenID::NONE);
                  },
                  false, true},
        EventCase{"OpenConfiguration",
                  [](auto& n) { n.StartLayeredScreenTransition(ScreenID::NONE, ScreenID::CONFIG); }, false, false},
        EventCase{"CloseConfiguration",
                  [](auto& n) {
                    n.StartLayeredScreenTransition(ScreenID::NONE, ScreenID::CONFIG);
                    n.StartLayeredScreenTransition(ScreenID::CONFIG, ScreenID::NONE);
                  },
                  false, false},
        EventCase{"OpenStatistics", [](auto& n) { n.StartLayeredScreenTransition(ScreenID::NONE, ScreenID::STATS); },
                  false, false},
        EventCase{"CloseStatistics",
                  [](auto& n) {
                    n.StartLayeredScreenTransition(ScreenID::NONE, ScreenID::STATS);
                    n.StartLayeredScreenTransition(ScreenID::STATS, ScreenID::NONE);
                  },
                  false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenNavigatorTest, AnObserverRunsOnceAtTheNextEventOfWhicheverTransitionRaisesIt) {
  int first = 0, second = 0;
  // Two end events in a row: it runs at the first only.
  Navigator().SetAnimationEndListener([&] { ++first; });
  // Raised by hand, with no animation running, so exactly two events reach the navigator.
  Navigator().OnNavigationAnimationEnd();
  Navigator().OnNavigationAnimationEnd();
  EXPECT_EQ(first, 1);

  // A replaced observer never runs.
  Navigator().SetAnimationEndListener([&] { ++first; });
  Navigator().SetAnimationEndListener([&] { ++second; });
  Navigator().OnNavigationAnimationEnd();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);

  // One no event took waits through a transition without events for the next one that has one.
  Navigator().SetAnimationEndListener([&] { ++first; });
  // Opening and closing STATS raise no events, as the cases above state, so the observer is still
  // held afterwards and `first` stays at 1 until MAIN to GAME ends.
  Navigator().StartLayeredScreenTransition(ScreenID::NONE, ScreenID::STATS);
  RunFor(0.5f);
  Navigator().StartLayeredScreenTransition(ScreenID::STATS, ScreenID::NONE);
  RunFor(0.5f);
  EXPECT_EQ(first, 1);
  EXPECT_TRUE(Navigator().HasAnimationEndListener());
  Navigator().StartScreenTransition(ScreenID::MAIN, ScreenID::GAME);
  RunFor(0.5f);
  EXPECT_EQ(first, 2);
  EXPECT_FALSE(Navigator().HasAnimationEndListener());

  // An event with no observer does nothing; the start observer is its own.
  Navigator().SetAnimationStartListener([&] { ++second; });
  // The end observer was used up above, so this event must leave the waiting start observer alone:
  // `second` stays 1 here and becomes 2 only at the start event.
  Navigator().OnNavigationAnimationEnd();
  EXPECT_EQ(second, 1);
  Navigator().OnNavigationAnimationStart();
  EXPECT_EQ(second, 2);
}

TEST_F(ScreenNavigatorTest, AnObserverMayStartTheNextTransitionAndSetItsObserver) {
  bool backHome = false;
  // From inside the end event of MAIN -> GAME: straight back, with a new observer.
  Navigator().SetAnimationEndListener([&] {
    // Replaces the observer while it is running. If the navigator emptied its slot after the call
    // instead of before, this new one would be lost and backHome would stay false.
    Navigator().SetAnimationEndListener([&] { backHome = true; });
    Navigator().StartScreenTransition(ScreenID::GAME, ScreenID::MAIN);
  });
  Navigator().StartScreenTransition(ScreenID::MAIN, ScreenID::GAME);
  // 32 frames, long enough for both the way to GAME and the way back.
  RunFor(1.0f);
  EXPECT_TRUE(backHome) << "the observer set while its predecessor ran is kept";
  EXPECT_EQ(Navigator().CurrentScreen(), ScreenID::MAIN);
  EXPECT_TRUE(Screen(ScreenID::MAIN).ActiveSelf());
  EXPECT_FALSE(Screen(ScreenID::GAME).ActiveSelf());
}

}  // namespace
}  // namespace screens_test
