// The magic wand's show on the real motion, in fixed frames: a hidden card
// rises out of its pile, turns up, shines under a borrowed shine layer that is
// told to hide, flies to its destination where the move is recorded as a wand
// move, and its pile closes the gap; all under the dimming layer.
#include "animation/MagicWandAnimation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/ICardGlints.h"
#include "game/LayerName.h"
#include "tests/animation/AnimatedTableTest.h"

namespace klondike::testing {
namespace {

// Lends one shine layer: an object whose animator leaves "Shining" on the hide trigger.
class StandInShine : public ICardGlints {
 public:
  explicit StandInShine(engine::Scene& scene) : object_(scene.CreateObject("Shine")) {
    engine::AnimatorLayer layer{
        .name = "Base Layer",
        .states = {{.name = "Shining"}, {.name = "Hidden"}},
        .transitions = {{.from = "Shining", .to = "Hidden", .trigger = MagicWandAnimation::TRIGGER_HIDE_CARD_SHINNING}},
    };
    animator_ = &object_.AddComponent<engine::Animator>(engine::AnimatorController{.layers = {std::move(layer)}});
    object_.SetActive(false);
  }
  engine::Transform* GetAnimatedCardGlintLayer() override { return nullptr; }
  engine::Transform* GetAnimatedShinningLayer() override {
    ++borrowed;
    object_.SetActive(true);
    return &object_.GetTransform();
  }
  engine::GameObject& Object() const { return object_; }
  const engine::Animator& Animator() const { return *animator_; }
  int borrowed = 0;

 private:
  engine::GameObject& object_;
  engine::Animator* animator_ = nullptr;
};

class MagicWandAnimationTest : public ::testing::Test {
 protected:
  // Made with the table's motion, under the same scene.
  std::unique_ptr<StandInShine> shine;
  // The table's motion, lending the stand-in's shine.
  TableFixture table{DrawMode::ONE, [this](engine::Transform& root, const TableServices& services) -> ITableMotion& {
                       TableServices withShine = services;
                       shine = std::make_unique<StandInShine>(root.Owner().GetScene());
                       withShine.cardGlints = shine.get();
                       return GameAnimation::AddToTable(root, withShine);
                     }};
  GameAnimation& animation = GameAnimation::Of(table.table);

  Card& Named(const std::string& name) const { return table.CardNamed(name); }
  static float Y(const Card& card) { return card.GetTransform().Position().y; }
};

TEST_F(MagicWandAnimationTest, TheCardRisesTurnsShinesAndIsSentAsAWandMove) {
  Pile& origin = table.PileAt(0);
  Pile& destination = table.PileAt(1);
  table.Lay(origin, {"KING CLUBS", "FOUR HEARTS"}, false);
  table.Lay(origin, {"QUEEN DIAMONDS"}, true);
  table.Lay(destination, {"FIVE SPADES"}, true);
  table.Tick();
  Card& card = Named("FOUR HEARTS");
  const glm::vec3 start = card.GetTransform().Position();
  int ends = 0;
  animation.ShowMagicWand(card, destination, [&] { ++ends; });

  // The card and what lies on it are drawn above the dimming layer; what lies under it is not.
  engine::SpriteRenderer& dim = *animation.CoachMarkBackground();
  EXPECT_TRUE(dim.Owner().ActiveSelf());
  EXPECT_EQ(card.Back()->SortingLayerName(), LayerName::DETTACHED_CARD);
  EXPECT_EQ(Named("QUEEN DIAMONDS").Back()->SortingLayerName(), LayerName::DETTACHED_CARD);
  EXPECT_EQ(Named("KING CLUBS").Back()->SortingLayerName(), LayerName::ATTACHED_CARD);

  // The rise: 3 units up from 0.3 s to 0.7 s, still face down.
  table.RunFor(0.25f);
  EXPECT_EQ(card.GetTransform().Position(), start);
  table.RunFor(0.25f);
  EXPECT_GT(Y(card), start.y + 0.5f);
  EXPECT_LT(Y(card), start.y + 2.9f);
  table.RunFor(0.25f);
  EXPECT_NEAR(Y(card), start.y + MagicWandAnimation::ELEVATION, 1e-4f);
  EXPECT_FALSE(card.IsFacedUp());

  // The flip, then the shine placed on the card while it glows.
  table.RunFor(0.25f);
  EXPECT_TRUE(card.IsFacedUp());
  ASSERT_EQ(shine->borrowed, 1);
  EXPECT_EQ(shine->Object().GetTransform().Position(), card.GetTransform().Position());
  table.RunFor(0.7f);
  EXPECT_EQ(shine->Animator().CurrentState(), "Shining");
  EXPECT_EQ(card.GetTableSpot(), &origin);

  // The shine is told to hide, and the card flies after 0.2 s.
  table.RunFor(0.1f);
  table.Tick();
  EXPECT_EQ(shine->Animator().CurrentState(), "Hidden");
  EXPECT_NEAR(Y(card), start.y + MagicWandAnimation::ELEVATION, 1e-4f);
  table.RunFor(0.5f);
  EXPECT_EQ(card.GetTableSpot(), &destination);
  EXPECT_EQ(card.Order(), 1);
  EXPECT_EQ(card.Back()->SortingLayerName(), LayerName::ATTACHED_CARD);
  const std::vector<PlayerMovementData> moves = table.State().movements;
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].playerMovementType, static_cast<int>(PlayerMovementType::MAGIC_WAND));
  EXPECT_EQ(moves[0].carsdName, std::vector<std::string>{"FOUR HEARTS"});
  EXPECT_EQ(moves[0].oldTableSpotName, "Pile1");
  EXPECT_EQ(moves[0].newTableSpotName, "Pile2");
  EXPECT_EQ(moves[0].oldCardOrder, 1);

  // The pile closes the gap; the end action waits for the dimming layer.
  ASSERT_TRUE(table.Settle());
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(dim.Owner().ActiveSelf());
  EXPECT_EQ(TableFixture::Names(origin.GetAllAttachedCards()),
            (std::vector<std::string>{"KING CLUBS", "QUEEN DIAMONDS"}));
  Card& queen = Named("QUEEN DIAMONDS");
  EXPECT_EQ(queen.Order(), 1);
  EXPECT_EQ(queen.Back()->SortingLayerName(), LayerName::ATTACHED_CARD);
  EXPECT_NEAR(glm::length(queen.GetTransform().Position() - origin.GetCardPosition(1, 0, 1)), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(card.GetTransform().Position() - destination.GetCardPosition(1, 1, 0)), 0.0f, 1e-4f);
}

TEST_F(MagicWandAnimationTest, AFaceUpCardStillTakesTheFlipAWholeTurn) {
  Pile& origin = table.PileAt(0);
  table.Lay(origin, {"FOUR HEARTS"}, true);
  table.Lay(table.PileAt(1), {"FIVE SPADES"}, true);
  table.Tick();
  Card& card = Named("FOUR HEARTS");
  animation.ShowMagicWand(card, table.PileAt(1), nullptr);
  table.RunFor(0.7f);
  // On its way from y = 180 to -180 it shows its back (y near 0) for a moment.
  bool showedItsBack = false;
  for (int frame = 0; frame < 15; ++frame) {
    table.Tick();
    const float y = card.GetTransform().EulerAngles().y;
    showedItsBack = showedItsBack || y < 45.0f || y > 315.0f;
  }
  EXPECT_TRUE(showedItsBack);
  ASSERT_TRUE(table.Settle());
  EXPECT_TRUE(card.IsFacedUp());
  EXPECT_EQ(card.GetTableSpot(), &table.PileAt(1));
}

}  // namespace
}  // namespace klondike::testing
