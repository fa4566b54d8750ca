// The sound repository over the generated effects and the silent "dummy"
// output: each operation plays its own effect from its own pool at the effect
// volume, the switch, overlapping plays, the 3 s return, the random variants.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "audio/SFXRepository.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "game/ISoundEffects.h"
#include "tests/audio/AudioTestSupport.h"

namespace klondike {
namespace {

using audio_test::ActiveCopies;
using audio_test::CopyCount;
using audio_test::RunFor;

struct SFXFixture : ::testing::Test {
  engine::Scene scene;
  engine::GameObject& object = scene.CreateObject("SFXRepository");

  void SetUp() override { SFXRepository::EnableAudio(true); }
  void TearDown() override { SFXRepository::EnableAudio(true); }

  void AddRepository(SFXTemplates templates = SFXTemplates::Defaults()) {
    object.AddComponent<SFXRepository>(std::move(templates));
  }
  std::vector<std::string> ActiveNames(const std::string& effect) const {
    std::vector<std::string> names;
    for (engine::GameObject* copy : ActiveCopies(scene, effect)) names.push_back(copy->Name());
    std::sort(names.begin(), names.end());
    return names;
  }
  engine::AudioSource& OnlyPlayer(const std::string& effect) {
    auto active = ActiveCopies(scene, effect);
    EXPECT_EQ(active.size(), 1u) << effect;
    return *active.at(0)->GetComponent<engine::AudioSource>();
  }
};

struct EffectCase {
  const char* name;
  std::function<void()> play;
  std::size_t poolSize;
};

class EachEffect : public SFXFixture, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(EachEffect, PlaysItsOwnClipFromItsOwnPoolAtTheEffectVolume) {
  AddRepository();
  const EffectCase& c = GetParam();
  ASSERT_EQ(CopyCount(scene, c.name), c.poolSize);
  ASSERT_EQ(engine::AudioDevice::Instance().GetState(), engine::AudioDevice::State::Open);

  c.play();
  engine::AudioSource& player = OnlyPlayer(c.name);
  ASSERT_TRUE(player.Clip());
  EXPECT_EQ(player.Clip()->Name(), c.name);
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_FLOAT_EQ(player.Volume(), 0.7f);
  EXPECT_GE(engine::AudioDevice::Instance().PlayingChannelCount(), 1) << "the mixer plays it";
  EXPECT_EQ(CopyCount(scene, c.name), c.poolSize);

  RunFor(scene, SFXRepository::SFX_EXPIRATION_TIME);
  EXPECT_TRUE(ActiveCopies(scene, c.name).empty()) << "the player is back after 3 s";
}

ISoundEffects& Table() { return SFXRepository::TableSounds(); }

INSTANTIATE_TEST_SUITE_P(
    Effects, EachEffect,
    ::testing::Values(EffectCase{"GenericButtonClick", SFXRepository::PlayGenericButtonClick, 1},
                      EffectCase{"ShowHideLayeredScreen", SFXRepository::PlayShowHideLayeredScreen, 1},
                      EffectCase{"ShuffleCards", SFXRepository::PlayShuffleCards, 1},
                      EffectCase{"DistributeCards", SFXRepository::PlayDistributeCards, 1},
                      EffectCase{"RevealPilesTopCards", SFXRepository::PlayRevealPilesTopCards, 1},
                      EffectCase{"TipClick", SFXRepository::PlayTipClick, 1},
                      EffectCase{"TipAnimationEnd", SFXRepository::PlayTipAnimationEnd, 1},
                      EffectCase{"MagicWandClick", SFXRepository::PlayMagicWandClick, 1},
                      EffectCase{"MagicWandCardReveal", SFXRepository::PlayMagicWandCardReveal, 1},
                      EffectCase{"UndoClick", SFXRepository::PlayUndoClick, 1},
                      EffectCase{"Replenish", SFXRepository::PlayReplenish, 1},
                      EffectCase{"CardMovedToFoundation", SFXRepository::PlayCardMovedToFoundation, 2},
                      // the table's cues reach the same pools
                      EffectCase{"Replenish", [] { Table().PlayReplenish(); }, 1},
                      EffectCase{"CardMovedToFoundation", [] { Table().PlayCardMovedToFoundation(); }, 2}),
    [](const ::testing::TestParamInfo<EffectCase>& info) {
      return std::string(info.param.name) + (info.index >= 12 ? "FromTheTable" : "");
    });

struct VariantCase {
  const char* effect;  // the variants are <effect>1 and <effect>2
  std::function<void()> play;
};

class Variants : public SFXFixture, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(Variants, EachPlayTakesTheVariantOfOneDrawFromTheSharedGenerator) {
  AddRepository();
  const std::string first = std::string(GetParam().effect) + "1", second = std::string(GetParam().effect) + "2";
  EXPECT_EQ(CopyCount(scene, first), 2u);
  EXPECT_EQ(CopyCount(scene, second), 2u);
  int playedFirst = 0, playedSecond = 0;
  for (std::uint32_t seed = 0; seed < 24; ++seed) {
    engine::Random reference(seed);
    const int expected = reference.Range(0, 2);
    engine::Random::Global().InitState(seed);
    GetParam().play();
    const bool isFirst = ActiveCopies(scene, first).size() == 1;
    const bool isSecond = ActiveCopies(scene, second).size() == 1;
    EXPECT_NE(isFirst, isSecond) << "seed " << seed << ": exactly one variant plays";
    EXPECT_EQ(isSecond ? 1 : 0, expected) << "seed " << seed;
    EXPECT_EQ(engine::Random::Global().NextUInt(), reference.NextUInt()) << "one draw per play";
    playedFirst += isFirst;
    playedSecond += isSecond;
    RunFor(scene, SFXRepository::SFX_EXPIRATION_TIME);
  }
  EXPECT_GT(playedFirst, 0);
  EXPECT_GT(playedSecond, 0);
}

INSTANTIATE_TEST_SUITE_P(Effects, Variants,
                         ::testing::Values(VariantCase{"MovingCard", SFXRepository::PlayMovingCard},
                                           VariantCase{"FlippingCard", SFXRepository::PlayFlippingCard},
                                           VariantCase{"MovingCard", [] { Table().PlayMovingCard(); }},
                                           VariantCase{"FlippingCard", [] { Table().PlayFlippingCard(); }}));

TEST_F(SFXFixture, SwitchedOffBorrowsNothingAndSwitchedOnPlaysAtTheEffectVolumeAgain) {
  AddRepository();
  SFXRepository::PlayUndoClick();
  engine::AudioSource& playing = OnlyPlayer("UndoClick");

  SFXRepository::EnableAudio(false);
  EXPECT_FLOAT_EQ(SFXRepository::Volume(), 0.0f);
  EXPECT_TRUE(playing.IsPlaying()) << "a sound already playing goes on";
  EXPECT_FLOAT_EQ(playing.Volume(), 0.7f);
  RunFor(scene, SFXRepository::SFX_EXPIRATION_TIME);
  for (int i = 0; i < 3; ++i) {
    SFXRepository::PlayUndoClick();
    SFXRepository::PlayMovingCard();
  }
  EXPECT_TRUE(ActiveCopies(scene, "UndoClick").empty());
  EXPECT_TRUE(ActiveCopies(scene, "MovingCard1").empty());
  EXPECT_TRUE(ActiveCopies(scene, "MovingCard2").empty());
  EXPECT_EQ(CopyCount(scene, "UndoClick"), 1u) << "nothing borrowed, so the pool did not grow";

  SFXRepository::EnableAudio(true);
  SFXRepository::PlayUndoClick();
  engine::AudioSource& again = OnlyPlayer("UndoClick");
  EXPECT_TRUE(again.IsPlaying());
  EXPECT_FLOAT_EQ(again.Volume(), 0.7f);
}

TEST_F(SFXFixture, SameEffectThreeTimesWithinThreeSecondsOverlapsFromAFreshExpansion) {
  AddRepository();
  SFXRepository::PlayTipClick();
  RunFor(scene, 1.0f);
  SFXRepository::PlayTipClick();
  EXPECT_EQ(CopyCount(scene, "TipClick"), 11u) << "the pool of one grew by ten";
  RunFor(scene, 1.0f);
  SFXRepository::PlayTipClick();
  EXPECT_EQ(CopyCount(scene, "TipClick"), 11u);

  EXPECT_EQ(ActiveNames("TipClick"), (std::vector<std::string>{"TipClick0", "TipClick8", "TipClick9"}))
      << "the first copy, then the last two made by the expansion";

  RunFor(scene, 1.0f);
  EXPECT_EQ(ActiveNames("TipClick"), (std::vector<std::string>{"TipClick8", "TipClick9"})) << "the first went back after 3 s";
  RunFor(scene, 2.0f);
  EXPECT_TRUE(ActiveCopies(scene, "TipClick").empty());
}

TEST_F(SFXFixture, ClipLongerThanThreeSecondsIsCutOffWhenItsPlayerGoesBack) {
  // A looping player stands in for a clip of any length.
  SFXTemplates templates = SFXTemplates::Defaults();
  engine::AudioClipPtr clip = engine::AudioClip::Load("Audio/SFX/DistributeCards");
  ASSERT_TRUE(clip);
  templates.distributeCardsPrefab = {"EndlessDistribution", [clip](engine::GameObject& copy) {
                                       copy.AddComponent<engine::AudioSource>(
                                           engine::AudioSourceSettings{.clip = clip, .loop = true});
                                     }};
  AddRepository(std::move(templates));
  SFXRepository::PlayDistributeCards();
  engine::AudioSource& player = OnlyPlayer("EndlessDistribution");
  RunFor(scene, 2.9f);
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_EQ(engine::AudioDevice::Instance().PlayingChannelCount(), 1);
  RunFor(scene, 0.1f);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_FALSE(player.Owner().ActiveSelf());
  EXPECT_EQ(engine::AudioDevice::Instance().PlayingChannelCount(), 0) << "the mixer channel is free again";
}

TEST(SFXRepositoryAbsent, PlaysAreSilentWithoutARepository) {
  engine::Scene scene;
  SFXRepository::PlayGenericButtonClick();
  SFXRepository::TableSounds().PlayMovingCard();
  scene.Tick(audio_test::STEP);
  EXPECT_EQ(scene.ObjectCount(), 0u);
}

}  // namespace
}  // namespace klondike
