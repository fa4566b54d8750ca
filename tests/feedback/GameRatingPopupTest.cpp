// The rating prompt as a player answers it, by taps on its laid-out buttons
// and the back key: its texts, the store page and "never again" for yes, the
// feedback form for no, the count cleared by closing, a tap behind it doing
// nothing, and the analytics of each way out over the main screen.
#include <gtest/gtest.h>

#include "FeedbackTestSupport.h"
#include "feedback/GameRatingPrompt.h"
#include "settings/URL.h"

namespace feedback_test {
namespace {

using Lines = std::vector<std::string>;

class GameRatingPopupTest : public FeedbackFixture {
 protected:
  void SetUp() override {
    FeedbackFixture::SetUp();
    BuildGame();
  }
  // The prompt over the main screen, as the way home from a match asks for it.
  void ShowPromptOverMain(int count = 5) {
    Store(GameRating::MATCH_END_OR_LEAVE_GAME_QUANTITY, count);
    klondike::GameRatingPrompt().ShowRatingPopupIfNeeds(Popups(), ScreenID::MAIN);
    RunFor(0.5f);
  }
  int Count() { return Stored(GameRating::MATCH_END_OR_LEAVE_GAME_QUANTITY); }
  int NeverAgain() { return Stored(GameRating::CAN_SHOW_RATING_POPUP); }
};

TEST_F(GameRatingPopupTest, ShowsItsTwoLineQuestionAndFiresItsOpenings) {
  ShowPromptOverMain();
  EXPECT_TRUE(Rating().ActiveSelf());
  EXPECT_EQ(TextOf("Title", Rating()), "GameRatingPopupTitle\nGameRatingPopupSubTitle");
  EXPECT_EQ(TextOf("Label", Get(PopupLayoutBuilder::POSITIVE_BUTTON, &Rating())), "GameRatingPopupYes");
  EXPECT_EQ(TextOf("Label", Get(PopupLayoutBuilder::NEGATIVE_BUTTON, &Rating())), "GameRatingPopupNo");
  EXPECT_EQ(HostLinesSinceMark(), (Lines{"rate_box_opened", "rate_box_opened_sm"}));
}

TEST_F(GameRatingPopupTest, YesOpensTheStorePageAndThePromptNeverComesBack) {
  ShowPromptOverMain();
  MarkHostLines();
  Tap(PopupLayoutBuilder::POSITIVE_BUTTON, &Rating());
  Frame();
  EXPECT_FALSE(Rating().ActiveSelf());
  EXPECT_EQ(browser_.addresses, Lines{std::string(klondike::URL::SOLITAIRE_STORE_LINK)});
  EXPECT_EQ(NeverAgain(), 1);
  EXPECT_EQ(Count(), 5) << "rating leaves the count alone";
  EXPECT_EQ(HostLinesSinceMark(), (Lines{"rate_box_closed_sm", "rate_box_closed", "click_rate"}));
  EXPECT_EQ(ParametersOf("rate_box_closed"), R"([{ analyticsbroker : [{ "rate_box_action":"rate" }] } ])");
  ShowPromptOverMain(50);
  EXPECT_FALSE(Rating().ActiveSelf());
}

TEST_F(GameRatingPopupTest, TheCloseButtonAndTheBackKeyClearTheCountAndATapBehindDoesNothing) {
  struct Case {
    const char* what;
    std::function<void()> close;
  };
  const Case cases[] = {
      {"close button", [this] { Tap(PopupLayoutBuilder::CLOSE_BUTTON, &Rating()); }},
      {"back key", [this] { Back(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShowPromptOverMain(6);
    TapAt({40.0f, 40.0f});  // the shade, below the panel
    Frame();
    EXPECT_TRUE(Rating().ActiveSelf()) << "a tap on the shade leaves it open";
    MarkHostLines();
    WaitOutTheGate();
    c.close();
    Frame();
    EXPECT_FALSE(Rating().ActiveSelf());
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(NeverAgain(), 0);
    EXPECT_TRUE(browser_.addresses.empty());
    EXPECT_EQ(HostLinesSinceMark(), (Lines{"rate_box_closed_sm", "rate_box_closed"}));
    EXPECT_EQ(ParametersOf("rate_box_closed"), R"([{ analyticsbroker : [{ "rate_box_action":"close" }] } ])");
    WaitOutTheGate();
  }
}

TEST_F(GameRatingPopupTest, NoOpensTheFormAndClosingItStartsTheCountAgain) {
  ShowPromptOverMain(5);
  MarkHostLines();
  Tap(PopupLayoutBuilder::NEGATIVE_BUTTON, &Rating());
  Frame();
  EXPECT_FALSE(Rating().ActiveSelf());
  EXPECT_TRUE(Form().ActiveSelf());
  EXPECT_EQ(Count(), 5) << "the no answer leaves the count";
  EXPECT_EQ(HostLinesSinceMark(), (Lines{"review_alerts_opened", "review_alerts_opened_sm", "rate_box_closed"}))
      << "no rate_box_closed_sm on the way to the form";
  EXPECT_EQ(ParametersOf("rate_box_closed"), R"([{ analyticsbroker : [{ "rate_box_action":"review" }] } ])");

  MarkHostLines();
  WaitOutTheGate();
  Back();
  Frame();
  EXPECT_FALSE(Form().ActiveSelf());
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(HostLinesSinceMark(), (Lines{"review_alerts_closed", "review_alerts_closed_sm"}));
  EXPECT_EQ(ParametersOf("review_alerts_closed"), R"([{ analyticsbroker : [{ "review_alerts_action":"close" }] } ])");

  // Five more matches and it is due again.
  for (int i = 0; i < 4; ++i) GameRating::IncrementMatchEndOrLeaveGame();
  klondike::GameRatingPrompt().ShowRatingPopupIfNeeds(Popups(), ScreenID::MAIN);
  Frame();
  EXPECT_FALSE(Rating().ActiveSelf());
  GameRating::IncrementMatchEndOrLeaveGame();
  klondike::GameRatingPrompt().ShowRatingPopupIfNeeds(Popups(), ScreenID::MAIN);
  Frame();
  EXPECT_TRUE(Rating().ActiveSelf());
}

}  // namespace
}  // namespace feedback_test
