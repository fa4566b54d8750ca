// When the rating prompt comes: the rule over the count, the edition's store
// and the stored "never again", the count and the flag written without a
// flush, and the prompt shown through the match's side and the interface's.
#include <gtest/gtest.h>

#include "FeedbackTestSupport.h"
#include "feedback/GameRatingPrompt.h"
#include "feedback/MatchGameRating.h"

namespace feedback_test {
namespace {

class GameRatingTest : public FeedbackFixture {};

TEST_F(GameRatingTest, ThePromptIsDueAtFiveWithAStoreAndNoAnswerYet) {
  struct Case {
    const char* what;
    bool hasStoreReference;
    int count;
    int neverAgain;  // -1: never stored
    bool shown;
  };
  const Case cases[] = {
      {"five, no flag stored", true, 5, -1, true},
      {"more than five, flag 0", true, 9, 0, true},
      {"four", true, 4, 0, false},
      {"no count stored", true, -1, 0, false},
      {"answered already", true, 5, 1, false},
      {"no store to rate in", false, 50, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UseFlavorWithStoreReference(c.hasStoreReference);
    BuildGame();
    engine::PlayerPrefs::DeleteAll();
    if (c.count >= 0) Store(GameRating::MATCH_END_OR_LEAVE_GAME_QUANTITY, c.count);
    if (c.neverAgain >= 0) Store(GameRating::CAN_SHOW_RATING_POPUP, c.neverAgain);
    klondike::GameRatingPrompt().ShowRatingPopupIfNeeds(Popups(), ScreenID::MAIN);
    Frame();
    EXPECT_EQ(Rating().ActiveSelf(), c.shown);
    EXPECT_EQ(Popups().IsPopupVisible(), c.shown);
    EXPECT_EQ(Stored(GameRating::MATCH_END_OR_LEAVE_GAME_QUANTITY), std::max(c.count, 0)) << "showing keeps the count";
    // Still due at the next check until it is answered.
    if (c.shown) {
      Popups().GetCurrentPopup()->HidePopup();
      Frame();
      klondike::GameRatingPrompt().ShowRatingPopupIfNeeds(Popups(), ScreenID::MAIN);
      Frame();
      EXPECT_TRUE(Rating().ActiveSelf());
    }
  }
}

TEST_F(GameRatingTest, TheCountAndTheFlagAreWrittenWithoutAFlush) {
  const auto file = folder_ / "preferences.db";
  auto store = std::make_unique<engine::PreferenceStore>(file);
  engine::PlayerPrefs::Use(store.get());
  GameRating::IncrementMatchEndOrLeaveGame();
  GameRating::IncrementMatchEndOrLeaveGame();
  GameRating::DoNotShowRatingPopupAgain();
  EXPECT_EQ(Stored(GameRating::MATCH_END_OR_LEAVE_GAME_QUANTITY), 2);
  EXPECT_EQ(Stored(GameRating::CAN_SHOW_RATING_POPUP), 1);
  EXPECT_TRUE(store->HasUnflushedWrites());
  {
    auto reader = std::make_unique<engine::PreferenceStore>(file);
    EXPECT_FALSE(reader->HasKey(GameRating::MATCH_END_OR_LEAVE_GAME_QUANTITY)) << "not committed yet";
    EXPECT_FALSE(reader->HasKey(GameRating::CAN_SHOW_RATING_POPUP));
  }
  GameRating::ClearMatchEndOrMatchQuitScreenView();
  ASSERT_TRUE(engine::PlayerPrefs::Flush());
  auto reader = std::make_unique<engine::PreferenceStore>(file);
  EXPECT_EQ(reader->GetInt(GameRating::MATCH_END_OR_LEAVE_GAME_QUANTITY, -1), 0);
  EXPECT_EQ(reader->GetInt(GameRating::CAN_SHOW_RATING_POPUP, -1), 1);
  engine::PlayerPrefs::Use(store_.get());
}

TEST_F(GameRatingTest, AFifthWonMatchShowsThePromptOverTheEndGameScreen) {
  BuildGame();
  klondike::MatchGameRating match(Popups());
  Store(GameRating::MATCH_END_OR_LEAVE_GAME_QUANTITY, 4);
  // As the match's end routine does: count the win, then check once the end-game screen is up.
  match.IncrementMatchEndOrLeaveGame();
  match.ShowRatingPopupIfNeeds(ScreenID::GAME);
  Frame();
  EXPECT_EQ(Stored(GameRating::MATCH_END_OR_LEAVE_GAME_QUANTITY), 5);
  EXPECT_TRUE(Rating().ActiveSelf());
  EXPECT_EQ(HostLinesSinceMark(), std::vector<std::string>{"rate_box_opened"})
      << "no main-screen trigger over the game";
}

TEST_F(GameRatingTest, AMatchCallAfterTheInterfaceIsGoneAsksNothing) {
  BuildGame();
  klondike::MatchGameRating match(Popups());
  Store(GameRating::MATCH_END_OR_LEAVE_GAME_QUANTITY, 7);
  EndScene();
  match.ShowRatingPopupIfNeeds(ScreenID::GAME);
  match.IncrementMatchEndOrLeaveGame();
  EXPECT_EQ(Stored(GameRating::MATCH_END_OR_LEAVE_GAME_QUANTITY), 8);
  NewScene();
  built_ = false;
}

}  // namespace
}  // namespace feedback_test
