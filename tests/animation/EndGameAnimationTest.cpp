// The celebrations on a won table: the choice from the shared generator, each
// celebration's timeline and tween ids, and Clear leaving nothing behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "animation/BurnCardAnimation.h"
#include "animation/ClassicWindowsAnimation.h"
#include "animation/FigureOfCardsAnimation.h"
#include "animation/MillOfCardsAnimation.h"
#include "animation/WorldPoint.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "tests/animation/CelebrationFixture.h"

namespace klondike::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::vector<int> OneTo(int n) {
  std::vector<int> ids(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) ids[static_cast<std::size_t>(i)] = i + 1;
  return ids;
}

// Which celebration the table shows once the camera has arrived, or -1.
int CelebrationShown(CelebrationTable& t) {
  if (t.endGame->TableBoxCollider()) return 0;
  if (t.endGame->MillOfCards()) return 3;
  if (t.endGame->Tolvana()) return 4;
  for (Card* card : t.deck->GetAllCards()) {
    if (card->FaceMaterial()->Kind() == engine::ShaderKind::Dissolve) return 1;
    if (card->Body() && !card->Body()->UseGravity()) return 2;
  }
  return -1;
}

// --- the choice ---

TEST(EndGameAnimationChoice, DrawsTheCelebrationFromTheSharedGenerator) {
  const std::vector<std::uint32_t> seeds{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  std::set<int> covered;
  for (std::uint32_t seed : seeds) covered.insert(engine::Random(seed).Range(0, EndGameAnimation::TOTAL_CELEBRATIONS));
  ASSERT_EQ(covered.size(), 5u) << "the seeds must reach every celebration";

  for (std::uint32_t seed : seeds) {
    CelebrationTable t;
    t.LayWonTable();
    engine::Random::Global().InitState(seed);
    t.endGame->StartRandomEndGameAnimation(*t.deck, *t.spots);
    t.RunFor(0.3f);
    EXPECT_EQ(CelebrationShown(t), engine::Random(seed).Range(0, EndGameAnimation::TOTAL_CELEBRATIONS))
        << "seed " << seed;
  }
}

TEST(EndGameAnimationChoice, TheChoicePreparedAtTheWinIsTheOnePlayedUnlessClearCameBetween) {
  for (std::uint32_t seed : {1u, 2u, 3u, 5u, 8u}) {
    CelebrationTable t;
    t.LayWonTable();
    engine::Random::Global().InitState(seed);
    t.endGame->PrepareRandomEndGameAnimation(*t.deck);
    // The end-game screen's sounds draw from the same generator before the celebration starts.
    for (int i = 0; i < 3; ++i) engine::Random::Global().Range(0, 100);
    t.endGame->StartRandomEndGameAnimation(*t.deck, *t.spots);
    t.RunFor(0.3f);
    EXPECT_EQ(CelebrationShown(t), engine::Random(seed).Range(0, EndGameAnimation::TOTAL_CELEBRATIONS))
        << "seed " << seed;
  }
  // Left before it started: the next match's celebration is drawn when it starts.
  ASSERT_NE(engine::Random(1).Range(0, EndGameAnimation::TOTAL_CELEBRATIONS),
            engine::Random(4).Range(0, EndGameAnimation::TOTAL_CELEBRATIONS));
  CelebrationTable t;
  t.LayWonTable();
  engine::Random::Global().InitState(1);
  t.endGame->PrepareRandomEndGameAnimation(*t.deck);
  t.ClearTable();
  t.LayWonTable();
  engine::Random::Global().InitState(4);
  t.endGame->StartRandomEndGameAnimation(*t.deck, *t.spots);
  t.RunFor(0.3f);
  EXPECT_EQ(CelebrationShown(t), engine::Random(4).Range(0, EndGameAnimation::TOTAL_CELEBRATIONS));
}

TEST(EndGameAnimationChoice, OnlyTheClassicCascadeLeavesTheCameraWhereItWas) {
  for (int index = 0; index < EndGameAnimation::TOTAL_CELEBRATIONS; ++index) {
    CelebrationTable t;
    t.LayWonTable();
    t.endGame->StartEndGameAnimation(static_cast<Celebration>(index), *t.deck, *t.spots);
    t.RunFor(0.3f);
    EXPECT_EQ(CelebrationShown(t), index);
    const bool moved = glm::length(t.eye->GetTransform().Position() - glm::vec3(0.0f, -2.0f, -27.0f)) > 1e-3f;
    EXPECT_EQ(moved, index != 0) << "celebration " << index;
  }
}

// --- the classic cascade ---

TEST_F(CelebrationTest, CascadeThrowsEachFoundationTopDownWithOneSharedPush) {
  LayWonTable();
  endGame->StartEndMatchClassicWindowsAnimation(spots->Foundations);
  EXPECT_EQ(endGame->CurrentAnimationsID(), OneTo(52));
  ASSERT_NE(endGame->TableBoxCollider(), nullptr);

  std::vector<float> thrownAt(52, -1.0f);
  std::vector<glm::vec3> push(52);
  const std::vector<Card*> cards = deck->GetAllCardsOrderedByValue();
  for (int frame = 1; frame <= 9 * 60; ++frame) {
    Tick();
    for (std::size_t i = 0; i < cards.size(); ++i) {
      if (thrownAt[i] >= 0.0f || !cards[i]->Body()) continue;
      thrownAt[i] = static_cast<float>(frame) * kFrame;
      // Read before the first physics step: the impulse alone.
      push[i] = cards[i]->Body()->Velocity() * ClassicWindowsAnimation::CARD_MASS;
      EXPECT_TRUE(cards[i]->Body()->UseGravity());
      EXPECT_EQ(cards[i]->Body()->GetCollisionDetectionMode(), engine::CollisionDetectionMode::Continuous);
      EXPECT_EQ(cards[i]->Body()->Constraints(), engine::kFreezeRotation);
      EXPECT_FLOAT_EQ(cards[i]->Collider()->Material().bounciness,
                      CelebrationTemplates::Defaults().bouncingCardPhysicMaterial.bounciness);
    }
  }
  for (int f = 0; f < 4; ++f) {
    const glm::vec3 shared = push[static_cast<std::size_t>(f * 13)];
    const auto& forces = ClassicWindowsAnimation::THROW_FORCES;
    EXPECT_NE(std::find_if(forces.begin(), forces.end(), [&](float x) { return std::abs(x - shared.x) < 1e-3f; }),
              forces.end());
    EXPECT_NEAR(shared.y, TableLayout::TOP_ROW_Y, 1e-3f) << "the bottom card's height";
    EXPECT_LE(std::abs(shared.z), 5.0f);
    for (int k = 0; k < 13; ++k) {
      const std::size_t i = static_cast<std::size_t>(f * 13 + k);
      // The top card (the king, k = 12) goes first; then every 0.05 s; 2 s between foundations.
      const float expected = 2.65f * static_cast<float>(f) + 0.05f * static_cast<float>(12 - k);
      EXPECT_NEAR(thrownAt[i], expected, kFrame + 1e-4f) << cards[i]->ToString();
      EXPECT_NEAR(glm::length(push[i] - shared), 0.0f, 1e-3f) << cards[i]->ToString();
    }
  }
  EXPECT_GT(thrownAt[13 * 3], 7.9f) << "the fourth foundation starts at 7.95 s";
}

TEST_F(CelebrationTest, EveryCascadeTimerCarriesItsOwnId) {
  LayWonTable();
  endGame->StartEndMatchClassicWindowsAnimation(spots->Foundations);
  for (int id = 1; id <= 52; ++id) EXPECT_EQ(scene.Tweens().KillById(id), 1) << "id " << id;
  EXPECT_EQ(scene.Tweens().ActiveCount(), 0u);
}

struct EmptyFoundationCase {
  std::vector<int> cardsPerFoundation;
  int timers;
};

class CascadeWithEmptyFoundation : public ::testing::TestWithParam<EmptyFoundationCase> {};

TEST_P(CascadeWithEmptyFoundation, EndsTheCascadeThere) {
  CelebrationTable t;
  const std::vector<Card*> bySuit = t.deck->GetAllCardsOrderedByValue();
  for (int f = 0; f < 4; ++f) {
    for (int k = 0; k < GetParam().cardsPerFoundation[static_cast<std::size_t>(f)]; ++k) {
      t.Lay(t.FoundationAt(f), {bySuit[static_cast<std::size_t>(f * 13 + k)]->ToString()}, true);
    }
  }
  t.endGame->StartEndMatchClassicWindowsAnimation(t.spots->Foundations);
  EXPECT_EQ(t.endGame->CurrentAnimationsID(), OneTo(GetParam().timers));
  EXPECT_EQ(t.scene.Tweens().ActiveCount(), static_cast<std::size_t>(GetParam().timers));
}

INSTANTIATE_TEST_SUITE_P(Foundations, CascadeWithEmptyFoundation,
                         ::testing::Values(EmptyFoundationCase{{13, 13, 13, 13}, 52},
                                           EmptyFoundationCase{{13, 0, 13, 13}, 13},
                                           EmptyFoundationCase{{5, 2, 0, 13}, 7},
                                           EmptyFoundationCase{{0, 13, 13, 13}, 0}));

// --- the burn ---

TEST_F(CelebrationTest, BurnTagsThreeTweensPerCardAndLendsEachCardAnEmberForThreeSeconds) {
  LayWonTable();
  endGame->StartEndMatchCardsBurnAnimation(spots->GetFoundationsCenter(), spots->Foundations);
  EXPECT_FALSE(endGame->CurrentAnimationsID()) << "the burn waits for the camera";
  float started = 0.0f;
  while (!endGame->CurrentAnimationsID() && started < 1.0f) {
    Tick();
    started += kFrame;
  }
  EXPECT_NEAR(started, 0.2f, kFrame + 1e-4f);
  EXPECT_EQ(endGame->CurrentAnimationsID(), OneTo(156));
  EXPECT_EQ(scene.Tweens().ActiveCount(), 156u);

  Tick();
  const std::vector<engine::GameObject*> out = EmbersOut();
  EXPECT_EQ(out.size(), 52u) << "all at once";
  EXPECT_EQ(EmberCopies(), 60u) << "the empty pool grew by ten at a time";
  std::set<const engine::Transform*> burning;
  for (engine::GameObject* ember : out) burning.insert(ember->GetTransform().Parent());
  for (Card* card : deck->GetAllCards()) {
    EXPECT_EQ(burning.count(&card->GetTransform()), 1u) << card->ToString() << " has its own ember";
    EXPECT_EQ(card->FaceMaterial()->Kind(), engine::ShaderKind::Dissolve);
    EXPECT_FLOAT_EQ(card->BackAlpha(), 0.0f);
  }
  EXPECT_EQ(std::set<const engine::Material*>(
                {deck->GetAllCards()[0]->FaceMaterial().get(), deck->GetAllCards()[1]->FaceMaterial().get()})
                .size(),
            2u)
      << "each card burns its own copy of the material";

  // The dissolves first move in the frame after they start, and end 3 s on.
  RunFor(2.85f);
  EXPECT_EQ(EmbersOut().size(), 52u);
  for (engine::GameObject* ember : EmbersOut()) {
    EXPECT_FALSE(ember->GetComponent<engine::ParticleSystem>()->IsEmitting()) << "its card is as good as burnt";
  }
  EXPECT_LT(deck->GetAllCards()[0]->FaceMaterial()->GetFloat("_Progress"), 0.01f);
  RunFor(0.15f);
  EXPECT_TRUE(EmbersOut().empty()) << "each ember goes back after 3 s";
  EXPECT_EQ(EmberCopies(), 60u);
  EXPECT_FLOAT_EQ(deck->GetAllCards()[0]->FaceMaterial()->GetFloat("_Progress"), 0.0f);
}

TEST_F(CelebrationTest, BurningCardsRiseTowardsTheViewerAndTumble) {
  LayWonTable();
  std::vector<glm::vec3> before;
  for (Card* card : deck->GetAllCards()) before.push_back(card->GetTransform().Position());
  endGame->StartEndMatchCardsBurnAnimation(spots->GetFoundationsCenter(), spots->Foundations);
  RunFor(0.2f + 5.5f);
  for (std::size_t i = 0; i < before.size(); ++i) {
    const glm::vec3 moved = deck->GetAllCards()[i]->GetTransform().Position() - before[i];
    EXPECT_LE(std::abs(moved.x), 1.0f + 1e-4f);
    EXPECT_GE(moved.y, 1.0f - 1e-4f);
    EXPECT_LE(moved.y, 3.0f + 1e-4f);
    EXPECT_NEAR(moved.z, -2.0f, 1e-4f);
    const glm::vec3 turned = deck->GetAllCards()[i]->GetTransform().EulerAngles();
    EXPECT_LE(std::abs(engine::DeltaAngle(180.0f, turned.y)), 20.0f + 1e-3f);
  }
}

// --- the explosion ---

TEST_F(CelebrationTest, ExplosionBlowsEveryCardTowardsTheViewerWithoutGravityOrTweens) {
  LayWonTable();
  const std::optional<std::vector<int>> idsBefore = endGame->CurrentAnimationsID();
  endGame->StartEndMatchCardsExplosionAnimation(spots->GetFoundationsCenter(), *deck);
  RunFor(0.2f);
  EXPECT_EQ(Bodies(), 52u);
  EXPECT_EQ(scene.Tweens().ActiveCount(), 0u);
  EXPECT_EQ(endGame->CurrentAnimationsID(), idsBefore);
  RunFor(0.5f);
  for (Card* card : deck->GetAllCards()) {
    ASSERT_NE(card->Body(), nullptr);
    EXPECT_FALSE(card->Body()->UseGravity());
    EXPECT_EQ(card->Body()->GetCollisionDetectionMode(), engine::CollisionDetectionMode::Discrete);
    EXPECT_LT(card->Body()->Velocity().z, 0.0f) << card->ToString() << " comes towards the viewer";
  }
}

// --- the figures ---

TEST_F(CelebrationTest, FigureWithFewerPointsTakesTheHighestCardsAndLeavesTheLowOnesOnTheFoundations) {
  UseTemplates(PlainTemplates(5, 4));
  LayWonTable();
  std::vector<glm::vec3> resting;
  for (Card* card : deck->GetAllCards()) resting.push_back(card->GetTransform().Position());
  endGame->StartEndTolvanaAnimation(spots->GetFoundationsCenter(), deck->GetAllCards());
  RunFor(0.25f);
  FigureOfCardsAnimation* figure = endGame->Tolvana();
  ASSERT_NE(figure, nullptr);
  EXPECT_NEAR(figure->GetTransform().Position().x, eye->GetTransform().Position().x, 1e-4f)
      << "the figure stands before the camera";
  EXPECT_EQ(endGame->CurrentAnimationsID(), OneTo(10));
  // The last card leaves at 0.4 s and lands 0.3 s later.
  RunFor(0.75f);

  const std::vector<std::string> placed{"KING SPADES", "KING HEARTS", "KING CLUBS", "KING DIAMONDS", "QUEEN SPADES"};
  const std::vector<WorldPoint*>& points = figure->BaseWorldPoints();
  ASSERT_EQ(points.size(), 5u);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    Card& card = CardNamed(placed[i]);
    EXPECT_EQ(card.GetTransform().Parent(), &points[i]->GetTransform()) << placed[i];
    EXPECT_NEAR(glm::length(card.GetTransform().Position() - points[i]->GetTransform().Position()), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(card.GetTransform().Rotation(), points[i]->GetTransform().Rotation()) *
                    glm::dot(card.GetTransform().Rotation(), points[i]->GetTransform().Rotation()),
                1.0f, 1e-4f);
    EXPECT_EQ(card.Face()->SortingOrder(), static_cast<int>(i));
  }
  for (std::size_t i = 0; i < deck->GetAllCards().size(); ++i) {
    Card* card = deck->GetAllCards()[i];
    if (std::find(placed.begin(), placed.end(), card->ToString()) != placed.end()) continue;
    EXPECT_EQ(card->GetTransform().Parent(), &card->GetTableSpot()->GetTransform()) << card->ToString();
    EXPECT_EQ(card->GetTransform().Position(), resting[i]) << card->ToString() << " stays where it lies";
  }
  EXPECT_EQ(Bodies(), 0u);
}

TEST_F(CelebrationTest, MillTurnsItsSailsForEverAndItsWindBlowsTheCardsLeftOffTheTable) {
  UseTemplates(PlainTemplates(5, 4));
  LayWonTable();
  std::vector<float> restingDepth;
  for (Card* card : deck->GetAllCards()) restingDepth.push_back(card->GetTransform().Position().z);
  endGame->StartEndMatchMillOfCardsAnimation(spots->GetFoundationsCenter(), deck->GetAllCards());
  RunFor(0.25f);
  MillOfCardsAnimation* mill = endGame->MillOfCards();
  ASSERT_NE(mill, nullptr);
  // Four cards, the last leaving at 0.3 s and landing 0.3 s later (0.8 s after the start).
  RunFor(0.5f);
  EXPECT_EQ(Bodies(), 0u) << "no wind before the mill stands";
  RunFor(0.1f);
  EXPECT_EQ(Bodies(), 48u);
  std::set<float> sideways;
  for (std::size_t i = 0; i < deck->GetAllCards().size(); ++i) {
    Card* card = deck->GetAllCards()[i];
    if (card->Value() == CardValue::KING) {
      EXPECT_EQ(card->Body(), nullptr);
      continue;
    }
    ASSERT_NE(card->Body(), nullptr) << card->ToString();
    EXPECT_FALSE(card->Body()->UseGravity());
    // One push of (a, b, z) x 100 over one 0.02 s step of a body of mass 1.
    const glm::vec3 v = card->Body()->Velocity();
    EXPECT_LE(std::abs(v.x), 2.0f + 1e-3f);
    EXPECT_GE(v.y, -6.0f - 1e-3f);
    EXPECT_LE(v.y, -2.0f + 1e-3f);
    EXPECT_NEAR(v.z, restingDepth[i] * mill->WindForce() * 0.02f, 1e-3f) << "pushed by its own depth";
    sideways.insert(v.x);
  }
  EXPECT_GT(sideways.size(), 40u) << "each card draws its own gust";

  // The sails: half a turn in 0.3 s, linear, started again from the first angle every loop.
  const float z0 = mill->Propeller().EulerAngles().z;
  RunFor(5.0f);
  EXPECT_TRUE(scene.Tweens().IsTweening(mill->Propeller().Owner()));
  EXPECT_NE(mill->Propeller().EulerAngles().z, z0);
}

TEST_F(CelebrationTest, SailsTurnHalfARoundInPointThreeSeconds) {
  UseTemplates(PlainTemplates(5, 4));
  LayWonTable();
  endGame->StartEndMatchMillOfCardsAnimation(spots->GetFoundationsCenter(), deck->GetAllCards());
  MillOfCardsAnimation* mill = nullptr;
  while (!mill) {
    Tick();
    mill = endGame->MillOfCards();
  }
  engine::Transform& sails = mill->Propeller();
  // Wait for the sails' first step: the last card lands 0.6 s after the start.
  while (!scene.Tweens().IsTweening(sails.Owner())) Tick();
  const float start = sails.EulerAngles().z;
  Tick(9);
  EXPECT_NEAR(engine::DeltaAngle(start, sails.EulerAngles().z), 90.0f, 1.0f) << "0.15 s: a quarter turn";
}

// The close-up of the burn and the explosion, centred on the foundations'
// centre as the table gives it, shows all four foundations whole, in either hand.
TEST(FoundationsCloseUp, ShowsEveryFoundationOfBothHands) {
  for (bool rightHanded : {true, false}) {
    CelebrationTable t;
    if (!rightHanded) t.UseLeftHand();
    t.LayWonTable();
    t.camera->FocusOnFoundations(t.spots->GetFoundationsCenter(), nullptr);
    t.RunFor(0.25f);
    for (Foundation* foundation : t.spots->Foundations) {
      for (float dx : {-0.95f, 0.95f}) {
        for (float dy : {-1.33f, 1.33f}) {
          const glm::vec3 corner = foundation->GetTransform().Position() + glm::vec3(dx, dy, 0.0f);
          const glm::vec3 screen = t.mainCamera->WorldToScreenPoint(corner);
          EXPECT_GT(screen.x, 0.0f) << foundation->Owner().Name() << (rightHanded ? " right" : " left");
          EXPECT_LT(screen.x, static_cast<float>(t.mainCamera->PixelWidth())) << foundation->Owner().Name();
          EXPECT_GT(screen.y, 0.0f) << foundation->Owner().Name();
          EXPECT_LT(screen.y, static_cast<float>(t.mainCamera->PixelHeight())) << foundation->Owner().Name();
        }
      }
    }
  }
}

// The default templates' shapes: every point before the camera's view of the
// table's background, the figure using every card, the mill leaving some to its wind.
TEST(DefaultFigures, StandInTheBackgroundViewOfBothHands) {
  for (bool rightHanded : {true, false}) {
    CelebrationTable t;
    if (!rightHanded) t.UseLeftHand();
    t.LayWonTable();
    t.camera->FocusOnFoundationsBackground(t.spots->GetFoundationsCenter(), nullptr);
    t.RunFor(0.25f);
    CelebrationTemplates templates = CelebrationTemplates::Defaults();
    const FigureOfCardsAnimation& tolvana = templates.tolvanaAnimationPrefab(t.scene);
    const MillOfCardsAnimation& mill = templates.millOfCardsPrefab(t.scene);
    EXPECT_EQ(tolvana.BaseWorldPoints().size(), 52u);
    EXPECT_LT(mill.BaseWorldPoints().size(), 52u);
    for (const FigureOfCardsAnimation* figure : {&tolvana, static_cast<const FigureOfCardsAnimation*>(&mill)}) {
      for (const WorldPoint* point : figure->BaseWorldPoints()) {
        const glm::vec3 screen = t.mainCamera->WorldToScreenPoint(point->GetTransform().Position());
        EXPECT_GT(screen.z, 0.0f);
        EXPECT_GT(screen.x, 0.0f) << point->Owner().Name();
        EXPECT_LT(screen.x, static_cast<float>(t.mainCamera->PixelWidth())) << point->Owner().Name();
        EXPECT_GT(screen.y, 0.0f) << point->Owner().Name();
        EXPECT_LT(screen.y, static_cast<float>(t.mainCamera->PixelHeight())) << point->Owner().Name();
      }
    }
  }
}

// --- clearing ---

struct ClearCase {
  Celebration celebration;
  float clearAfter;
};

class ClearDuringCelebration : public ::testing::TestWithParam<ClearCase> {};

TEST_P(ClearDuringCelebration, LeavesNoTweenBodyEmberOrFigureBehind) {
  CelebrationTable t;
  t.LayWonTable();
  t.endGame->StartEndGameAnimation(GetParam().celebration, *t.deck, *t.spots);
  t.RunFor(GetParam().clearAfter);
  t.ClearTable();
  // The camera's move, if one was under way, ends by itself; nothing starts after it.
  t.RunFor(0.3f);
  EXPECT_EQ(t.scene.Tweens().ActiveCount(), 0u);
  EXPECT_EQ(t.Bodies(), 0u);
  EXPECT_TRUE(t.EmbersOut().empty());
  EXPECT_EQ(t.endGame->TableBoxCollider(), nullptr);
  EXPECT_EQ(t.endGame->MillOfCards(), nullptr);
  EXPECT_EQ(t.endGame->Tolvana(), nullptr);
  EXPECT_TRUE(t.scene.FindComponents<WorldPoint>(true).empty());
  for (Card* card : t.deck->GetAllCards()) {
    EXPECT_EQ(card->GetTransform().Parent(), &t.deck->GetTransform()) << card->ToString();
    EXPECT_NE(card->FaceMaterial()->Kind(), engine::ShaderKind::Dissolve);
    EXPECT_FLOAT_EQ(card->BackAlpha(), 1.0f);
  }
}

std::vector<ClearCase> ClearCases() {
  std::vector<ClearCase> cases;
  for (int index = 0; index < EndGameAnimation::TOTAL_CELEBRATIONS; ++index) {
    // During the camera's move, early in the run, late in the run.
    for (float after : {0.1f, 1.5f, 4.0f}) cases.push_back({static_cast<Celebration>(index), after});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryCelebration, ClearDuringCelebration, ::testing::ValuesIn(ClearCases()),
                         [](const ::testing::TestParamInfo<ClearCase>& info) {
                           return "Celebration" + std::to_string(static_cast<int>(info.param.celebration)) + "After" +
                                  std::to_string(static_cast<int>(info.param.clearAfter * 10.0f)) + "Tenths";
                         });

struct UntaggedClearCase {
  std::string name;
  std::optional<Celebration> before;
  bool otherTweenSurvives;
};

class ClearWithoutTaggedCelebration : public ::testing::TestWithParam<UntaggedClearCase> {};

TEST_P(ClearWithoutTaggedCelebration, KillsOtherTweensOnlyOnceATaggingCelebrationHasRun) {
  CelebrationTable t;
  t.LayWonTable();
  if (GetParam().before) {
    t.endGame->StartEndGameAnimation(*GetParam().before, *t.deck, *t.spots);
    t.RunFor(0.5f);
  }
  engine::GameObject& other = t.scene.CreateObject("Other");
  engine::Tween tween = t.scene.Tweens().Float(&other, 0.0f, 1.0f, nullptr, {.duration = 10.0f});
  t.ClearTable();
  EXPECT_EQ(tween.IsActive(), GetParam().otherTweenSurvives);
  t.Tick();
  EXPECT_EQ(t.Bodies(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClearWithoutTaggedCelebration,
    ::testing::Values(UntaggedClearCase{"NothingPlayed", std::nullopt, true},
                      UntaggedClearCase{"OnlyTheExplosion", Celebration::EXPLOSION, true},
                      UntaggedClearCase{"TheCascade", Celebration::CLASSIC_WINDOWS, false},
                      UntaggedClearCase{"TheFigure", Celebration::TOLVANA, false}),
    [](const ::testing::TestParamInfo<UntaggedClearCase>& info) { return info.param.name; });

TEST(EndGameAnimationNames, NameEachCelebrationOfTheGameOption) {
  EXPECT_EQ(EndGameAnimation::CelebrationNamed("classic"), Celebration::CLASSIC_WINDOWS);
  EXPECT_EQ(EndGameAnimation::CelebrationNamed("burn"), Celebration::BURN);
  EXPECT_EQ(EndGameAnimation::CelebrationNamed("explosion"), Celebration::EXPLOSION);
  EXPECT_EQ(EndGameAnimation::CelebrationNamed("mill"), Celebration::MILL_OF_CARDS);
  EXPECT_EQ(EndGameAnimation::CelebrationNamed("figure"), Celebration::TOLVANA);
  EXPECT_EQ(EndGameAnimation::CelebrationNamed("Mill"), std::nullopt);
}

}  // namespace
}  // namespace klondike::testing
