#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkSamples = 1024;
constexpr int kInitialChannels = 32;
constexpr int kMostChannels = 256;

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

bool OpenMixer() {
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  return Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkSamples) == 0;
}

}  // namespace

AudioDevice& AudioDevice::Instance() {
  static AudioDevice device;
  return device;
}

bool AudioDevice::EnsureOpen() {
  if (state_ == State::Closed) {
    mixerOpen_ = TryOpen();
    state_ = mixerOpen_ ? State::Open : State::Silent;
  }
  return state_ == State::Open;
}

bool AudioDevice::TryOpen() {
  if (!OpenMixer()) {
    Log::Warning("No sound output (", SDL_GetError(), "); mixing into the silent output instead");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!OpenMixer()) {
      Log::Warning("No silent output either (", SDL_GetError(), "); sounds are only timed");
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
  }
  Mix_Init(MIX_INIT_OGG);
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  frequency_ = frequency;
  outputChannels_ = channels;
  bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
  Mix_AllocateChannels(kInitialChannels);
  channelOwners_.assign(kInitialChannels, 0);
  return true;
}

void AudioDevice::SetSilent(bool silent) {
  if (silent) {
    if (state_ == State::Open) {
      Mix_HaltChannel(-1);
      Mix_HaltMusic();
    }
    state_ = State::Silent;
  } else if (state_ == State::Silent) {
    state_ = mixerOpen_ ? State::Open : State::Closed;
  }
}

int AudioDevice::FreeChannel() {
  const int count = static_cast<int>(channelOwners_.size());
  for (int channel = 0; channel < count; ++channel) {
    if (!Mix_Playing(channel)) return channel;
  }
  if (count >= kMostChannels) return -1;
  const int grown = std::min(count * 2, kMostChannels);
  Mix_AllocateChannels(grown);
  channelOwners_.resize(grown, 0);
  return count;
}

AudioDevice::Voice AudioDevice::PlayChunk(Mix_Chunk* chunk, bool loop, float volume) {
  Voice voice{-2, nextSerial_++};
  if (!EnsureOpen() || !chunk) return voice;
  const int channel = FreeChannel();
  if (channel < 0) {
    Log::Warning("Every one of ", channelOwners_.size(), " sound channels is busy; a sound is dropped");
    return voice;
  }
  Mix_Volume(channel, MixerVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    Log::Warning("A sound could not start: ", Mix_GetError());
    return voice;
  }
  channelOwners_[channel] = voice.serial;
  voice.channel = channel;
  return voice;
}

AudioDevice::Voice AudioDevice::PlayMusic(Mix_Music* music, bool loop, float volume) {
  Voice voice{-2, nextSerial_++};
  if (!EnsureOpen() || !music) return voice;
  Mix_HaltMusic();
  Mix_VolumeMusic(MixerVolume(volume));
  if (Mix_PlayMusic(music, loop ? -1 : 0) < 0) {
    Log::Warning("Music could not start: ", Mix_GetError());
    return voice;
  }
  musicOwner_ = voice.serial;
  music_ = music;
  voice.channel = -1;
  return voice;
}

bool AudioDevice::Owns(Voice voice) const {
  if (state_ != State::Open || !voice) return false;
  if (voice.channel == -1) return musicOwner_ == voice.serial && Mix_PlayingMusic();
  if (voice.channel < 0 || voice.channel >= static_cast<int>(channelOwners_.size())) return false;
  return channelOwners_[voice.channel] == voice.serial && Mix_Playing(voice.channel);
}

void AudioDevice::Stop(Voice voice) {
  if (!Owns(voice)) return;
  if (voice.channel == -1) {
    // How far the stream was decoded and mixed: the proof that a song really played.
    Log::Info("Music stopped ", Mix_GetMusicPosition(music_), " s in");
    Mix_HaltMusic();
    musicOwner_ = 0;
    music_ = nullptr;
  } else {
    Mix_HaltChannel(voice.channel);
    channelOwners_[voice.channel] = 0;
  }
}

void AudioDevice::Pause(Voice voice) {
  if (!Owns(voice)) return;
  if (voice.channel == -1) {
    Mix_PauseMusic();
  } else {
    Mix_Pause(voice.channel);
  }
}

void AudioDevice::Resume(Voice voice) {
  if (!Owns(voice)) return;
  if (voice.channel == -1) {
    Mix_ResumeMusic();
  } else {
    Mix_Resume(voice.channel);
  }
}

void AudioDevice::SetVolume(Voice voice, float volume) {
  if (!Owns(voice)) return;
  if (voice.channel == -1) {
    Mix_VolumeMusic(MixerVolume(volume));
  } else {
    Mix_Volume(voice.channel, MixerVolume(volume));
  }
}

int AudioDevice::PlayingChannelCount() const {
  if (state_ != State::Open) return 0;
  return Mix_Playing(-1);
}

}  // namespace engine
