// Audio sources through SDL's silent "dummy" output (as every test runs) and
// through the device's own silent mode: the clock of a play, overlapping
// plays, loops, pausing, switching off, music on the stream, clips by path.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using namespace engine;
using engine::testing::LogCapture;
using engine::testing::TempFolder;

namespace {

constexpr float kStep = 0.05f;

// A soft 440 Hz tone as a 16-bit mono WAV file.
std::string ToneWav(float seconds, int rate = 22050) {
  const auto samples = static_cast<std::uint32_t>(std::lround(seconds * static_cast<float>(rate)));
  std::string data;
  auto put32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) data.push_back(static_cast<char>((v >> (8 * i)) & 0xFF)); };
  auto put16 = [&](std::uint16_t v) { for (int i = 0; i < 2; ++i) data.push_back(static_cast<char>((v >> (8 * i)) & 0xFF)); };
  data += "RIFF";
  put32(36 + samples * 2);
  data += "WAVEfmt ";
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(static_cast<std::uint32_t>(rate));
  put32(static_cast<std::uint32_t>(rate) * 2);
  put16(2);
  put16(16);
  data += "data";
  put32(samples * 2);
  for (std::uint32_t i = 0; i < samples; ++i) {
    const double value = 0.2 * std::sin(2.0 * 3.14159265358979 * 440.0 * i / rate);
    put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(value * 32767.0)));
  }
  return data;
}

struct AudioFixture : ::testing::Test {
  TempFolder folder;
  Scene scene;
  AudioClipPtr clip;  // 0.25 s

  void SetUp() override {
    clip = AudioClip::LoadFile(folder.Write("Sounds/tone.wav", ToneWav(0.25f)));
    ASSERT_TRUE(clip);
  }
  void TearDown() override { AudioDevice::Instance().SetSilent(false); }

  AudioSource& Source(const char* name, AudioClipPtr withClip, bool loop = false) {
    GameObject& object = scene.CreateObject(name);
    return object.AddComponent<AudioSource>(AudioSourceSettings{.clip = std::move(withClip), .volume = 0.7f, .loop = loop});
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Tick(kStep);
  }
};

TEST_F(AudioFixture, DummyOutputIsOpenAndTheClipKnowsItsLength) {
  EXPECT_EQ(AudioDevice::Instance().GetState(), AudioDevice::State::Open);
  EXPECT_NEAR(clip->Length(), 0.25f, 1e-3f);
  EXPECT_EQ(clip->Name(), "tone");
}

class AudioClock : public AudioFixture, public ::testing::WithParamInterface<float> {};

TEST_P(AudioClock, PlayedSoundReportsPlayingUntilItsClipHasPassedWhateverTheTimeScale) {
  scene.GetTime().SetTimeScale(GetParam());
  AudioSource& source = Source("Click", clip);
  const int before = AudioDevice::Instance().PlayingChannelCount();
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(AudioDevice::Instance().PlayingChannelCount(), before + 1);
  Frames(4);  // 0.20 s
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 0.2f, 1e-4f);
  Frames(2);  // 0.30 s
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.Time(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, AudioClock, ::testing::Values(1.0f, 0.0f));

TEST_F(AudioFixture, TwoPlaysOfOneEffectOverlap) {
  AudioDevice& device = AudioDevice::Instance();
  const int before = device.PlayingChannelCount();
  AudioSource& first = Source("Copy0", clip);
  AudioSource& second = Source("Copy1", clip);
  first.Play();
  Frames(2);
  second.Play();
  EXPECT_TRUE(first.IsPlaying());
  EXPECT_TRUE(second.IsPlaying());
  EXPECT_EQ(device.PlayingChannelCount(), before + 2);
  Frames(4);  // 0.3 s after the first play, 0.2 s after the second
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_TRUE(second.IsPlaying());
}

TEST_F(AudioFixture, OneShotsOfOneSourceOverlapWhilePlayRestarts) {
  AudioDevice& device = AudioDevice::Instance();
  const int before = device.PlayingChannelCount();
  AudioSource& source = Source("Shots", clip);
  source.PlayOneShot();
  source.PlayOneShot();
  EXPECT_EQ(device.PlayingChannelCount(), before + 2);
  source.Stop();
  EXPECT_EQ(device.PlayingChannelCount(), before);
  EXPECT_FALSE(source.IsPlaying());

  source.Play();
  Frames(3);
  source.Play();  // from the start again, on one channel
  EXPECT_EQ(device.PlayingChannelCount(), before + 1);
  Frames(4);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioFixture, ManyOverlappingSoundsAllGetAChannel) {
  AudioDevice& device = AudioDevice::Instance();
  const int before = device.PlayingChannelCount();
  AudioSource& source = Source("Crowd", clip);
  for (int i = 0; i < 40; ++i) source.PlayOneShot();
  EXPECT_EQ(device.PlayingChannelCount(), before + 40);
  EXPECT_GE(device.AllocatedChannelCount(), before + 40);
}

TEST_F(AudioFixture, LoopingSourcePlaysPastItsClipUntilStopped) {
  AudioSource& source = Source("Loop", clip, true);
  source.Play();
  Frames(20);  // 1 s, four times the clip
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), std::fmod(1.0f, clip->Length()), 1e-3f);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioFixture, SwitchingTheObjectOffCutsItsSoundOff) {
  AudioSource& source = Source("Pooled", clip, true);
  const int before = AudioDevice::Instance().PlayingChannelCount();
  source.Play();
  source.Owner().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(AudioDevice::Instance().PlayingChannelCount(), before);
  LogCapture log;
  source.Play();
  EXPECT_FALSE(source.IsPlaying()) << "a switched-off source does not play";
  EXPECT_EQ(log.Count(LogLevel::Warning, "switched off"), 1);
}

TEST_F(AudioFixture, PauseHoldsThePlaceAndUnPauseGoesOnFromIt) {
  AudioSource& source = Source("Held", clip);
  source.Play();
  Frames(2);
  source.Pause();
  EXPECT_TRUE(source.IsPaused());
  EXPECT_FALSE(source.IsPlaying());
  Frames(10);
  source.UnPause();
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 0.1f, 1e-4f);
  Frames(2);
  EXPECT_TRUE(source.IsPlaying());
  Frames(2);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioFixture, VolumeAppliesAtOnceToWhatPlays) {
  AudioSource& source = Source("Faded", clip, true);
  source.Play();
  for (float v : {0.5f, 0.25f, 0.0f, 1.0f}) {
    source.SetVolume(v);
    scene.Tick(kStep);
    EXPECT_FLOAT_EQ(source.Volume(), v);
  }
  source.SetVolume(3.0f);
  EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
}

TEST_F(AudioFixture, WithoutSoundOutputSourcesKeepTheSameClock) {
  AudioDevice& device = AudioDevice::Instance();
  device.SetSilent(true);
  const auto silentClip = AudioClip::LoadFile(folder.Write("Sounds/other.wav", ToneWav(0.15f)));
  ASSERT_TRUE(silentClip);
  EXPECT_NEAR(silentClip->Length(), 0.15f, 1e-3f);
  EXPECT_EQ(silentClip->Chunk(), nullptr);

  AudioSource& source = Source("Silent", silentClip);
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(device.PlayingChannelCount(), 0);
  Frames(2);
  EXPECT_TRUE(source.IsPlaying());
  Frames(2);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioFixture, StreamedMusicPlaysOnTheOneStreamAndANewSongTakesItOver) {
  const auto song1 = AudioClip::LoadFile(folder.Write("Music/song1.wav", ToneWav(1.0f)), AudioClipKind::Streamed);
  const auto song2 = AudioClip::LoadFile(folder.Write("Music/song2.wav", ToneWav(1.0f)), AudioClipKind::Streamed);
  ASSERT_TRUE(song1 && song2);
  EXPECT_NEAR(song1->Length(), 1.0f, 1e-2f);
  AudioSource& music = Source("Music", song1, true);
  music.Play();
  EXPECT_TRUE(Mix_PlayingMusic());
  music.SetVolume(0.5f);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  Frames(40);
  EXPECT_TRUE(music.IsPlaying()) << "a looping song goes on";

  AudioSource& other = Source("OtherMusic", song2);
  other.Play();
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_TRUE(other.IsPlaying());
  other.Stop();
  EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(AudioFixture, ClipsLoadByResourcePathOnceAndAMissingOneIsLogged) {
  folder.Write("Sounds/card_flip_1.wav", ToneWav(0.1f));
  Resources::SetRoot(folder.Path());
  const auto first = AudioClip::Load("Sounds/card_flip_1");
  const auto again = AudioClip::Load("Sounds/card_flip_1");
  ASSERT_TRUE(first);
  EXPECT_EQ(first, again);
  EXPECT_NEAR(first->Length(), 0.1f, 1e-3f);

  LogCapture log;
  EXPECT_EQ(AudioClip::Load("Sounds/nothing_here"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning, "nothing_here"), 1);
  folder.Write("Sounds/broken.wav", "RIFF not really");
  EXPECT_EQ(AudioClip::Load("Sounds/broken"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning, "broken"), 1);
  Resources::SetRoot({});

  AudioSource& source = Source("NoClip", nullptr);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(log.Count(LogLevel::Warning, "no clip"), 1);
}

}  // namespace
