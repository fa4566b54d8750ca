#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

AudioSource::AudioSource(AudioSourceSettings settings) : settings_(std::move(settings)) {
  settings_.volume = std::clamp(settings_.volume, 0.0f, 1.0f);
}

AudioSource::~AudioSource() {
  AudioDevice& device = AudioDevice::Instance();
  device.Stop(main_.voice);
  for (auto& shot : oneShots_) device.Stop(shot.voice);
}

void AudioSource::OnEnable() {
  if (settings_.playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

double AudioSource::Now() const { return GetScene().GetTime().UnscaledTime(); }

double AudioSource::Elapsed(const Playback& playback) const {
  const double end = playback.pausedAt >= 0.0 ? playback.pausedAt : Now();
  return end - playback.startedAt;
}

bool AudioSource::Sounding(const Playback& playback) const {
  if (!playback.clip || playback.pausedAt >= 0.0) return false;
  // Streamed music stops when another song takes the stream.
  AudioDevice& device = AudioDevice::Instance();
  if (playback.voice.channel == -1 && device.GetState() == AudioDevice::State::Open &&
      !device.IsCurrentMusic(playback.voice)) {
    return false;
  }
  return playback.loop || Elapsed(playback) < playback.clip->Length();
}

AudioSource::Playback AudioSource::StartPlayback(const AudioClipPtr& clip, bool loop, float volumeScale) {
  Playback playback;
  playback.clip = clip;
  playback.loop = loop;
  playback.volumeScale = volumeScale;
  playback.startedAt = Now();
  AudioDevice& device = AudioDevice::Instance();
  const float volume = settings_.volume * volumeScale;
  playback.voice = clip->Kind() == AudioClipKind::Streamed ? device.PlayMusic(clip->Music(), loop, volume)
                                                            : device.PlayChunk(clip->Chunk(), loop, volume);
  if (playback.voice.channel == -1) Log::Info("Music '", clip->Name(), "' streams from its file (", clip->Length(), " s)");
  return playback;
}

void AudioSource::SetClip(AudioClipPtr clip) {
  AudioDevice::Instance().Stop(main_.voice);
  main_ = {};
  settings_.clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  settings_.volume = std::clamp(volume, 0.0f, 1.0f);
  AudioDevice& device = AudioDevice::Instance();
  device.SetVolume(main_.voice, settings_.volume * main_.volumeScale);
  for (auto& shot : oneShots_) device.SetVolume(shot.voice, settings_.volume * shot.volumeScale);
}

void AudioSource::Play() {
  if (!settings_.clip) {
    Log::Warning("The sound source on '", Owner().Name(), "' has no clip to play");
    return;
  }
  if (!IsActiveAndEnabled()) {
    Log::Warning("The sound source on '", Owner().Name(), "' is switched off and cannot play");
    return;
  }
  AudioDevice::Instance().Stop(main_.voice);
  main_ = StartPlayback(settings_.clip, settings_.loop, 1.0f);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
  if (!clip || !IsActiveAndEnabled()) return;
  Forget();
  oneShots_.push_back(StartPlayback(clip, false, volumeScale));
}

void AudioSource::Stop() {
  AudioDevice& device = AudioDevice::Instance();
  device.Stop(main_.voice);
  main_ = {};
  for (auto& shot : oneShots_) device.Stop(shot.voice);
  oneShots_.clear();
}

void AudioSource::Pause() {
  if (!Sounding(main_)) return;
  main_.pausedAt = Now();
  AudioDevice::Instance().Pause(main_.voice);
}

void AudioSource::UnPause() {
  if (!main_.clip || main_.pausedAt < 0.0) return;
  main_.startedAt += Now() - main_.pausedAt;
  main_.pausedAt = -1.0;
  AudioDevice::Instance().Resume(main_.voice);
}

bool AudioSource::IsPaused() const { return main_.clip && main_.pausedAt >= 0.0; }

bool AudioSource::IsPlaying() const {
  if (Sounding(main_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const Playback& p) { return Sounding(p); });
}

float AudioSource::Time() const {
  if (!main_.clip || (!Sounding(main_) && !IsPaused())) return 0.0f;
  const double elapsed = Elapsed(main_);
  const double length = main_.clip->Length();
  return static_cast<float>(main_.loop && length > 0.0 ? std::fmod(elapsed, length) : elapsed);
}

// One-shots that have ended leave the list (the mixer has freed their channels).
void AudioSource::Forget() {
  std::erase_if(oneShots_, [&](const Playback& p) { return !Sounding(p); });
}

}  // namespace engine
