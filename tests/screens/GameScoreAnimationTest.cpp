// The score balloon and the HUD's count, on the game screen over a match:
// the balloon's text and look for a gain, a loss and nothing, its rise and
// flight into the score, the count (down as well as up) with its glow, two
// balloons at once, and Clear in the middle of a flight.
#include <gtest/gtest.h>

#include "GameScreenTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/game/GameScoreBalloonAnimation.h"
#include "screens/game/GameScoreBalloonViewHandler.h"

namespace screens_test {
namespace {

using klondike::GameScoreBalloonViewHandler;

// Where the balloons start, in the same space as a transform's Position(), which the rise is
// measured in.
constexpr glm::vec3 kOrigin{300.0f, 900.0f, 0.0f};

// Runs the balloons against the real HUD in a fresh match. The tests step through fixed times, so
// a changed rise, flight or count duration moves the moments they look at.
class GameScoreAnimationTest : public GameScreenFixture {
 protected:
  void SetUp() override {
    GameScreenFixture::SetUp();
    BuildGame();
    PlayANewMatch();
  }
  klondike::GameScoreAnimation& Balloons() { return *gameScreen_.scoreAnimation; }
  // The balloons flying now, in the order they were sent.
  std::vector<engine::GameObject*> Flying() {
    std::vector<engine::GameObject*> flying;
    for (engine::Transform* child : Get("ScoreBalloons").GetTransform().Children()) {
      // A balloon that has landed stays below the same parent, switched off, until it is borrowed
      // again. Counting all children would count those too.
      if (child->Owner().ActiveSelf()) flying.push_back(&child->Owner());
    }
    return flying;
  }
  static const GameScoreBalloonViewHandler& LookOf(engine::GameObject& balloon) {
    return *balloon.GetComponent<GameScoreBalloonViewHandler>();
  }
  std::string ScoreText() { return Hud().scoreText->GetText(); }
  // The glow's strength is the alpha of its image: 0 is dark, 1 fully lit.
  float Glow() { return Get("ScoreBright").GetComponent<engine::Image>()->Color().a; }
};

// The text and the look are given apart from the scores because no change is a case of its own:
// "0" has no sign but uses the look of a gain.
struct BalloonCase {
  int oldScore, newScore;
  const char* text;
  bool subtractLook;
};

class BalloonLooks : public GameScoreAnimationTest, public ::testing::WithParamInterface<BalloonCase> {};

TEST_P(BalloonLooks, TheBalloonShowsThePointsRisesFliesIntoTheScoreAndTheScoreCountsToTheNewValue) {
  const BalloonCase& c = GetParam();
  // StartAnimation gets the old score as a number, but the HUD's text has to show it too for the
  // check that the score waits.
  View().UpdateScoreText(c.oldScore);
  Balloons().StartAnimation(kOrigin, c.oldScore, c.newScore);
  Frame();
  ASSERT_EQ(Flying().size(), 1u);
  engine::GameObject& balloon = *Flying()[0];
  const GameScoreBalloonViewHandler& view = LookOf(balloon);
  EXPECT_EQ(view.Look().gameScoreBalloonText->GetText(), c.text);
  EXPECT_EQ(view.Look().gameScoreBalloon->GetSprite(),
            c.subtractLook ? view.Look().subtractGameScoreBalloon : view.Look().addGameScoreBalloon);
  EXPECT_EQ(view.Look().gameScoreBalloonText->Color(), c.subtractLook ? view.Look().subtractGameScoreBalloonTextColor
                                                                      : view.Look().addGameScoreBalloonTextColor);

  // One frame has run already, so taking it off ends this step just as the rise is complete,
  // before the flight can shift the balloon sideways.
  RunFor(klondike::GameScoreBalloonAnimation::RISE_SECONDS - kFrame);
  // RISE_HEIGHT is in canvas units while positions are in screen pixels, hence the scale factor.
  const float scale = Root().Canvas().ScaleFactor();
  EXPECT_NEAR(balloon.GetTransform().Position().y, kOrigin.y + klondike::GameScoreBalloonAnimation::RISE_HEIGHT * scale, 2.0f)
      << "it has risen";
  EXPECT_NEAR(balloon.GetTransform().Position().x, kOrigin.x, 0.5f);
  EXPECT_EQ(ScoreText(), std::to_string(c.oldScore)) << "the score waits for the balloon";
  // The flight is over within this time, and landing is what starts the count. The next quarter
  // second then ends in the middle of it.
  RunFor(0.15f);
  EXPECT_TRUE(Flying().empty()) << "in the score and back in its pool";
  EXPECT_EQ(Balloons().FlyingBalloons(), 0);
  RunFor(0.25f);
  EXPECT_FLOAT_EQ(Glow(), 1.0f) << "lit while counting";
  const int midway = std::stoi(ScoreText());
  // Minimum and maximum serve both directions: for 20 to 18 the text must lie between 18 and 20.
  EXPECT_GE(midway, std::min(c.oldScore, c.newScore));
  EXPECT_LE(midway, std::max(c.oldScore, c.newScore));
  // With equal scores the text equals the new value all along, so it cannot show that the count is
  // unfinished.
  if (c.oldScore != c.newScore) {
    EXPECT_NE(midway, c.newScore) << "still counting";
  }
  RunFor(0.6f);
  EXPECT_EQ(ScoreText(), std::to_string(c.newScore));
  EXPECT_FLOAT_EQ(Glow(), 0.0f) << "faded once the count ended";
}

INSTANTIATE_TEST_SUITE_P(Points, BalloonLooks,
                         ::testing::Values(BalloonCase{20, 30, "+10", false}, BalloonCase{20, 18, "-2", true},
                                           BalloonCase{20, 20, "0", false}, BalloonCase{100, 90, "-10", true}),
                         [](const auto& info) {
                           // GoogleTest wants names of letters, digits and underscores that differ
                           // within the suite. 20 to 18 gives From20To18.
                           return "From" + std::to_string(info.param.oldScore) + "To" +
                                  std::to_string(info.param.newScore);
                         });

TEST_F(GameScoreAnimationTest, TwoChangesInQuickSuccessionFlyTwoBalloonsAndTheLastCountLeavesItsValue) {
  Balloons().StartAnimation(kOrigin, 0, 10);
  Frames(3);
  // Three frames later the first balloon is still rising, so it cannot be reused and a second one
  // is needed. Its change starts from the 10 that the HUD does not show yet.
  Balloons().StartAnimation(kOrigin + glm::vec3(200.0f, 0.0f, 0.0f), 10, 5);
  Frame();
  const std::vector<engine::GameObject*> flying = Flying();
  ASSERT_EQ(flying.size(), 2u);
  EXPECT_NE(flying[0], flying[1]);
  EXPECT_EQ(LookOf(*flying[0]).Look().gameScoreBalloonText->GetText(), "+10");
  EXPECT_EQ(LookOf(*flying[1]).Look().gameScoreBalloonText->GetText(), "-5");
  EXPECT_EQ(Balloons().FlyingBalloons(), 2);
  // Long enough for both flights and both counts. The text must end at 5, the target of the later
  // change, and not at the 10 of the first.
  RunFor(1.6f);
  EXPECT_TRUE(Flying().empty());
  EXPECT_EQ(ScoreText(), "5");
  EXPECT_FLOAT_EQ(Glow(), 0.0f);
}

TEST_F(GameScoreAnimationTest, ClearMidFlightSendsTheBalloonBackOnceAndNothingCounts) {
  View().UpdateScoreText(40);
  Balloons().StartAnimation(kOrigin, 40, 50);
  // The balloon is still on its way at this point, as the next check confirms, so its count has
  // not begun.
  RunFor(0.3f);
  ASSERT_EQ(Flying().size(), 1u);
  engine::GameObject* cleared = Flying()[0];
  Balloons().Clear();
  EXPECT_FALSE(cleared->ActiveSelf()) << "gone at once";
  EXPECT_EQ(Balloons().FlyingBalloons(), 0);
  // Longer than the rest of the flight and a whole count, so a callback that survived Clear would
  // have changed the score by now.
  RunFor(1.5f);
  EXPECT_EQ(ScoreText(), "40") << "the cleared balloon's count never ran";
  EXPECT_FLOAT_EQ(Glow(), 0.0f);
  // Handed back once: two balloons borrowed now are two copies.
  Balloons().StartAnimation(kOrigin, 40, 41);
  Balloons().StartAnimation(kOrigin, 41, 42);
  Frame();
  const std::vector<engine::GameObject*> flying = Flying();
  // Had Clear and the cancelled flight both returned the balloon, the pool could lend one object
  // twice, and only one would be found here.
  ASSERT_EQ(flying.size(), 2u);
  EXPECT_NE(flying[0], flying[1]);
}

TEST_F(GameScoreAnimationTest, ClearStopsACountStillRunning) {
  Balloons().StartAnimation(kOrigin, 0, 100);
  // By now the balloon has landed and the count is under way. The two assertions make sure of it:
  // with the count finished, Clear would have nothing to stop.
  RunFor(0.85f);
  ASSERT_TRUE(Flying().empty());
  ASSERT_NE(ScoreText(), "100");
  Balloons().Clear();
  // The reset follows Clear, as for a new table. A count still alive would write over this 0
  // during the second that is run next.
  View().UpdateScoreText(0);
  RunFor(1.0f);
  EXPECT_EQ(ScoreText(), "0") << "a count from the table before does not overwrite the new one";
  EXPECT_FLOAT_EQ(Glow(), 0.0f);
}

}  // namespace
}  // namespace screens_test
