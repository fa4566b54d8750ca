#include "tests/animation/AnimatedTableTest.h"

namespace klondike::testing {
namespace {

using GameAnimationTest = AnimatedTableTest;

TEST_F(GameAnimationTest, SelectorPulsesAndAMoveKeepsThePulse) {
  engine::SpriteRenderer& selector = *animation->TableSpotSelector();
  EXPECT_FALSE(selector.Owner().ActiveSelf());
  PileAt(2).OnSelect();
  EXPECT_TRUE(selector.Owner().ActiveSelf());
  EXPECT_EQ(selector.GetTransform().Position(), PileAt(2).GetAttachingCardPosition());
  RunFor(0.7f);
  EXPECT_NEAR(selector.Alpha(), 0.5f, 1e-3f);
  RunFor(0.35f);
  const float midway = selector.Alpha();
  EXPECT_GT(midway, 0.0f);
  EXPECT_LT(midway, 0.5f);
  // Shown again elsewhere: it jumps there, and its alpha goes on from where it was.
  PileAt(5).OnSelect();
  EXPECT_EQ(selector.GetTransform().Position(), PileAt(5).GetAttachingCardPosition());
  EXPECT_FLOAT_EQ(selector.Alpha(), midway);
  RunFor(0.35f);
  EXPECT_NEAR(selector.Alpha(), 0.0f, 1e-3f);

  PileAt(5).OnDeselect();
  EXPECT_FALSE(selector.Owner().ActiveSelf());
  EXPECT_FALSE(scene.Tweens().IsTweening(selector.Owner()));
}

TEST_F(GameAnimationTest, DimmingLayerFadesInAndOut) {
  engine::SpriteRenderer& dim = *animation->CoachMarkBackground();
  int shown = 0;
  animation->ShowCoachMarkBackground([&] { ++shown; });
  EXPECT_TRUE(dim.Owner().ActiveSelf());
  RunFor(0.25f);
  EXPECT_EQ(shown, 1);
  EXPECT_NEAR(dim.Alpha(), 0.8f, 1e-4f);
  animation->HideCoachMarkBackground(nullptr);
  RunFor(0.25f);
  EXPECT_NEAR(dim.Alpha(), 0.0f, 1e-4f);
  EXPECT_FALSE(dim.Owner().ActiveSelf());
  int hidden = 0;
  animation->ShowCoachMarkBackground(nullptr);
  animation->HideCoachMarkBackground([&] { ++hidden; });
  RunFor(0.25f);
  EXPECT_EQ(hidden, 1);
}

TEST_F(GameAnimationTest, StockTipMarksTheStockForOnePointSixSeconds) {
  Lay(*stock, {"KING SPADES"}, false);
  int hidden = 0;
  animation->ShowStockTip(*stock, [&] { ++hidden; });
  engine::SpriteRenderer& selector = *animation->TableSpotSelector();
  EXPECT_TRUE(selector.Owner().ActiveSelf());
  EXPECT_EQ(selector.GetTransform().Position(), CardNamed("KING SPADES").GetTransform().Position());
  RunFor(1.55f);
  EXPECT_EQ(hidden, 0);
  EXPECT_TRUE(animation->CoachMarkBackground()->Owner().ActiveSelf());
  RunFor(0.1f);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(selector.Owner().ActiveSelf());
  RunFor(0.3f);
  EXPECT_FALSE(animation->CoachMarkBackground()->Owner().ActiveSelf());
  EXPECT_EQ(hidden, 1);
}

TEST_F(GameAnimationTest, MoveCardToTakesAFifthOfASecondAfterItsDelay) {
  Card& card = CardNamed("ACE SPADES");
  int starts = 0;
  int ends = 0;
  animation->MoveCardTo(card, {2.0f, 3.0f, -1.0f}, 0.1f, [&] { ++starts; }, [&] { ++ends; });
  RunFor(0.05f);
  EXPECT_EQ(starts, 0);
  RunFor(0.2f);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(ends, 0);
  RunFor(0.1f);
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(card.GetTransform().Position().x, 2.0f, 1e-5f);
}

TEST_F(GameAnimationTest, HighlighterLiesOverItsCardTransparent) {
  Card& card = CardNamed("FIVE HEARTS");
  card.SetOrder(11);
  CardHighlighter& highlighter = card.CreateHighlighter();
  EXPECT_FALSE(card.Owner().ActiveSelf());
  EXPECT_EQ(highlighter.Order(), 12);
  EXPECT_FLOAT_EQ(highlighter.Alpha(), 0.0f);
  EXPECT_EQ(highlighter.SortingLayerName(), "DettachedCard");
  EXPECT_EQ(card.Order(), 11);
  EXPECT_NEAR(card.GetTransform().Position().z, -0.3f, 1e-5f);
  EXPECT_EQ(highlighter.HighlightSprite()->Owner().Name(), "CardHighlighter");
  highlighter.SetAlpha(0.4f);
  EXPECT_FLOAT_EQ(highlighter.HighlightSprite()->Color().r, 1.0f);
}

}  // namespace
}  // namespace klondike::testing
