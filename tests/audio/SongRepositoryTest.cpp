// The music over the generated Ogg songs and the silent "dummy" output: fades
// in and out in game time, the music switch while a song plays, and what the
// mixer's one music stream does meanwhile.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <utility>

#include "audio/SongRepository.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "tests/audio/AudioTestSupport.h"

namespace klondike {
namespace {

using audio_test::RunFor;
using audio_test::STEP;

// The mixer's music volume for a source volume.
int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

struct SongFixture : ::testing::Test {
  engine::Scene scene;
  SongRepository* songs = nullptr;
  engine::AudioSource* source = nullptr;

  void SetUp() override {
    SongRepository::SetEnable(true);
    songs = &scene.CreateObject("SongRepository").AddComponent<SongRepository>();
    source = SongRepository::GetAudioSource();
    ASSERT_NE(source, nullptr);
  }
  void TearDown() override { SongRepository::SetEnable(true); }

  void ExpectSounding(float volume) {
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_FLOAT_EQ(source->Volume(), volume);
    EXPECT_EQ(Mix_VolumeMusic(-1), MixerVolume(volume));
  }
};

TEST_F(SongFixture, SongsAreLoopingOggStreamsOnTheMusicStream) {
  const float lengths[2] = {72.0f, 70.0f};
  for (int song = 0; song < 2; ++song) {
    SCOPED_TRACE(song + 1);
    song == 0 ? songs->PlaySong1() : songs->PlaySong2();
    ASSERT_TRUE(source->Clip());
    EXPECT_EQ(source->Clip()->Name(), song == 0 ? "Song1" : "Song2");
    EXPECT_EQ(source->Clip()->Kind(), engine::AudioClipKind::Streamed);
    EXPECT_NEAR(source->Clip()->Length(), lengths[song], 0.01f) << "the Ogg's length as the mixer reads it";
    EXPECT_TRUE(source->Loop());
    EXPECT_TRUE(Mix_PlayingMusic());
  }
  RunFor(scene, 75.0f);
  EXPECT_TRUE(source->IsPlaying()) << "a song goes on past its end";
}

TEST_F(SongFixture, SongFadesInFromSilenceToTheMusicVolume) {
  songs->PlaySong1();
  EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
  EXPECT_TRUE(Mix_PlayingMusic());
  RunFor(scene, 0.4f);
  EXPECT_GT(source->Volume(), 0.0f);
  EXPECT_LT(source->Volume(), SongRepository::MAX_VOLUME);
  EXPECT_EQ(Mix_VolumeMusic(-1), MixerVolume(source->Volume())) << "the fade reaches the mixer every frame";
  RunFor(scene, 0.4f);
  ExpectSounding(0.5f);
}

TEST_F(SongFixture, MusicSwitchedOffWhilePlayingIsSilentButRunsAndComesBackAtOnce) {
  songs->PlaySong1();
  RunFor(scene, 2.0f);
  SongRepository::SetEnable(false);
  EXPECT_FLOAT_EQ(SongRepository::CurrentVolume(), 0.0f);
  ExpectSounding(0.0f);

  songs->PlaySong2();
  for (int i = 0; i < 10; ++i) {
    scene.Tick(STEP);
    ASSERT_FLOAT_EQ(source->Volume(), 0.0f) << "a song started while the music is off stays silent";
  }
  EXPECT_EQ(source->Clip()->Name(), "Song2");
  ExpectSounding(0.0f);

  SongRepository::SetEnable(true);
  ExpectSounding(0.5f);
}

TEST_F(SongFixture, StopFadesOutAndStopsThenTheNextSongFadesInOverPointEightSeconds) {
  songs->PlaySong1();
  RunFor(scene, 2.0f);
  songs->Stop();
  RunFor(scene, 0.4f);
  EXPECT_GT(source->Volume(), 0.0f);
  EXPECT_LT(source->Volume(), 0.5f);
  EXPECT_TRUE(source->IsPlaying());
  RunFor(scene, 0.4f);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_FLOAT_EQ(source->Volume(), 0.0f);

  songs->PlaySong2();
  EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
  float previous = 0.0f;
  for (int i = 0; i < 7; ++i) {
    scene.Tick(STEP);
    EXPECT_GT(source->Volume(), previous) << "rising at step " << i;
    EXPECT_LT(source->Volume(), 0.5f);
    previous = source->Volume();
  }
  scene.Tick(STEP);
  ExpectSounding(0.5f);
  EXPECT_EQ(source->Clip()->Name(), "Song2");
}

TEST_F(SongFixture, NewFadeTakesOverFromOneStillRunning) {
  // A song started during a stop's fade is not stopped when that fade would have ended.
  songs->PlaySong1();
  RunFor(scene, 1.0f);
  songs->Stop();
  RunFor(scene, 0.4f);
  songs->PlaySong2();
  RunFor(scene, 1.0f);
  ExpectSounding(0.5f);

  // Switching the music off during a fade-in holds.
  songs->PlaySong1();
  RunFor(scene, 0.3f);
  SongRepository::SetEnable(false);
  RunFor(scene, 1.0f);
  ExpectSounding(0.0f);
}

TEST_F(SongFixture, PauseFadesOutAndHoldsTheSong) {
  songs->PlaySong1();
  RunFor(scene, 1.0f);
  songs->Pause();
  RunFor(scene, 0.8f);
  EXPECT_TRUE(source->IsPaused());
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
}

TEST(SongClipsWithoutOutput, SongsKeepTheirLengthsWithoutASoundOutput) {
  engine::AudioDevice::Instance().SetSilent(true);
  for (const auto& [path, seconds] : {std::pair{"Audio/Music/Song1", 72.0f}, std::pair{"Audio/Music/Song2", 70.0f}}) {
    const auto file = engine::Resources::FullPath(path);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->extension(), ".ogg");
    const auto clip = engine::AudioClip::LoadFile(*file, engine::AudioClipKind::Streamed);
    ASSERT_TRUE(clip) << path;
    EXPECT_EQ(clip->Music(), nullptr) << "timed only, nothing for the mixer";
    EXPECT_NEAR(clip->Length(), seconds, 0.01f) << path;
  }
  engine::AudioDevice::Instance().SetSilent(false);
}

TEST(SongRepositoryAbsent, SwitchWithoutARepositoryOnlyRemembersTheVolume) {
  SongRepository::SetEnable(false);
  EXPECT_EQ(SongRepository::GetAudioSource(), nullptr);
  EXPECT_FLOAT_EQ(SongRepository::CurrentVolume(), 0.0f);
  SongRepository::SetEnable(true);
  EXPECT_FLOAT_EQ(SongRepository::CurrentVolume(), 0.5f);
}

}  // namespace
}  // namespace klondike
