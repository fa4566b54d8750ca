// A tip on the real motion, in fixed frames: the ghosts' orders, parents and
// highlights, their glide, the real cards left untouched, and the dimming
// layer around it all.
#include "animation/CardHighlightAnimation.h"
#include "engine/core/GameObject.h"
#include "game/LayerName.h"
#include "tests/animation/AnimatedTableTest.h"

namespace klondike::testing {
namespace {

class TipAnimationTest : public AnimatedTableTest {
 protected:
  // A run of `run` face-up cards from NINE HEARTS down on a hidden card of
  // pile 1, and TEN SPADES face up on pile 2 to take it.
  std::vector<Card*> LayRun(int run) {
    Lay(PileAt(0), {"TWO CLUBS"}, false);
    const std::vector<std::string> names{"NINE HEARTS", "EIGHT SPADES", "SEVEN HEARTS"};
    Lay(PileAt(0), {names.begin(), names.begin() + run}, true);
    Lay(PileAt(1), {"TEN SPADES"}, true);
    Tick();
    return PileAt(0).GetTopCards(run);
  }
  Card* Ghost(const Card& card) const {
    engine::GameObject* object = scene.Find("[FAKE] " + card.Owner().Name());
    return object ? object->GetComponent<Card>() : nullptr;
  }
  struct Look {
    glm::vec3 position;
    int order;
    std::string layer;
  };
  static Look LookOf(const Card& card) {
    return {card.GetTransform().Position(), card.Order(), card.Back()->SortingLayerName()};
  }
};

struct GhostCase {
  int run;
  // Each ghost's order above its source card, top card first.
  std::vector<int> raise;
};

TEST_F(TipAnimationTest, GhostsStandAboveTheirCardsAndTheBaseCarriesTheOthers) {
  for (const GhostCase& c : {GhostCase{1, {1}}, GhostCase{3, {5, 3, 1}}}) {
    SCOPED_TRACE(c.run);
    ClearTable();
    Tick();
    const std::vector<Card*> cards = LayRun(c.run);
    animation->ShowCardTip(cards, PileAt(1), nullptr);
    for (std::size_t i = 0; i < cards.size(); ++i) {
      Card* ghost = Ghost(*cards[i]);
      ASSERT_NE(ghost, nullptr);
      EXPECT_EQ(ghost->Order(), cards[i]->Order() + c.raise[i]);
      EXPECT_TRUE(ghost->IsFacedUp());
      EXPECT_FLOAT_EQ(ghost->BackAlpha(), 0.0f);
      EXPECT_FLOAT_EQ(ghost->FaceAlpha(), 1.0f);
      EXPECT_EQ(ghost->Face()->SortingLayerName(), LayerName::DETTACHED_CARD);
      EXPECT_TRUE(ghost->Owner().ActiveInHierarchy());
      // Each ghost hangs under the next one down; the base's ghost hangs free.
      const engine::Transform* parent = ghost->GetTransform().Parent();
      if (i + 1 < cards.size()) {
        EXPECT_EQ(parent, &Ghost(*cards[i + 1])->GetTransform());
      } else {
        EXPECT_EQ(parent, nullptr);
      }
      const CardHighlighter* highlighter = ghost->Owner().GetComponent<CardHighlighter>();
      ASSERT_NE(highlighter, nullptr);
      EXPECT_EQ(highlighter->Order(), ghost->Order() + 1);
      // Real cards are drawn above the dimming layer while the tip lasts.
      EXPECT_EQ(cards[i]->Back()->SortingLayerName(), LayerName::DETTACHED_CARD);
    }
    RunFor(3.0f);
  }
}

TEST_F(TipAnimationTest, GhostsPulseGlideAndVanishWhileTheRealCardsStayPut) {
  const std::vector<Card*> cards = LayRun(3);
  std::vector<Look> before;
  for (Card* card : cards) before.push_back(LookOf(*card));
  const glm::vec3 destination = PileAt(1).GetAttachingCardPosition();
  int ends = 0;
  animation->ShowCardTip(cards, PileAt(1), [&] { ++ends; });
  Card& top = *Ghost(*cards[0]);
  Card& base = *Ghost(*cards[2]);
  const glm::vec3 baseStart = base.GetTransform().Position();
  const glm::vec3 topOffset = top.GetTransform().Position() - baseStart;
  engine::SpriteRenderer& dim = *animation->CoachMarkBackground();
  EXPECT_TRUE(dim.Owner().ActiveSelf());

  auto realCardsUntouched = [&] {
    for (std::size_t i = 0; i < cards.size(); ++i) {
      EXPECT_EQ(cards[i]->GetTransform().Position(), before[i].position);
      EXPECT_EQ(cards[i]->Order(), before[i].order);
      EXPECT_EQ(cards[i]->GetTableSpot(), &PileAt(0));
    }
  };

  // The highlights swell to their peak and back, 0.4 s each way.
  RunFor(0.4f);
  const CardHighlighter& highlight = *top.Owner().GetComponent<CardHighlighter>();
  EXPECT_NEAR(highlight.Alpha(), CardHighlightAnimation::maxAlpha, 0.02f);
  EXPECT_NEAR(dim.Alpha(), 0.8f, 1e-4f);
  RunFor(0.4f);
  EXPECT_NEAR(highlight.Alpha(), 0.0f, 0.02f);
  RunFor(0.6f);
  EXPECT_EQ(base.GetTransform().Position(), baseStart) << "no glide before 1.5 s";

  // Mid-glide the others ride on the base.
  RunFor(0.2f);
  const glm::vec3 mid = base.GetTransform().Position();
  EXPECT_GT(glm::length(mid - baseStart), 0.1f);
  EXPECT_GT(glm::length(destination - mid), 0.1f);
  EXPECT_NEAR(glm::length(top.GetTransform().Position() - mid - topOffset), 0.0f, 1e-4f);
  realCardsUntouched();

  RunFor(0.2f);
  EXPECT_NEAR(glm::length(base.GetTransform().Position() - destination), 0.0f, 1e-4f);
  RunFor(0.6f);
  ASSERT_NE(Ghost(*cards[0]), nullptr) << "the ghosts rest 0.8 s on the destination";
  EXPECT_EQ(cards[0]->Back()->SortingLayerName(), LayerName::DETTACHED_CARD);

  RunFor(0.2f);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    EXPECT_EQ(Ghost(*cards[i]), nullptr);
    EXPECT_EQ(cards[i]->Back()->SortingLayerName(), LayerName::ATTACHED_CARD);
  }
  realCardsUntouched();
  EXPECT_EQ(ends, 0) << "the caller's end waits for the dimming layer";
  RunFor(0.25f);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(dim.Owner().ActiveSelf());
  EXPECT_TRUE(State().movements.empty()) << "a tip records nothing";
  RunFor(1.0f);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace klondike::testing
