/*
 * Plays one song at a time on a single source and changes its loudness through one fade at a time.
 * PlaySong, Pause and Stop all go through FadeSong, which replaces the running fade and its
 * pending final action. The flag fadingToCurrentVolume_ tells SetEnable whether the running fade
 * heads for the volume it is about to change.
 */
#include "audio/SongRepository.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace klondike {

SongRepository* SongRepository::instance_ = nullptr;
float SongRepository::currentVolume_ = SongRepository::MAX_VOLUME;

SongClips SongClips::Defaults() {
  return {.song1 = engine::AudioClip::Load("Audio/Music/Song1", engine::AudioClipKind::Streamed),
          .song2 = engine::AudioClip::Load("Audio/Music/Song2", engine::AudioClipKind::Streamed)};
}

SongRepository::~SongRepository() {
  if (instance_ == this) instance_ = nullptr;
}

void SongRepository::Awake() {
  if (instance_ && instance_ != this) engine::Log::Warning("A second song repository takes over from the first");
  audioSource_ = Owner().GetComponent<engine::AudioSource>();
  // The songs are composed as seamless loops; the first one fades in from silence.
  if (!audioSource_) audioSource_ = &Owner().AddComponent<engine::AudioSource>(engine::AudioSourceSettings{.volume = 0.0f, .loop = true});
  instance_ = this;
}

void SongRepository::OnDestroy() {
  // The fade's callbacks use this object and its source, so it ends first.
  fade_.Kill();
  if (instance_ == this) instance_ = nullptr;
}

engine::AudioSource* SongRepository::GetAudioSource() { return instance_ ? instance_->audioSource_ : nullptr; }

void SongRepository::PlaySong1() { PlaySong(songs_.song1); }
void SongRepository::PlaySong2() { PlaySong(songs_.song2); }

// From silence a song rises from 0 to 0.5 over 0.8 s; with the music switched off the target is 0
// and it runs unheard.
void SongRepository::PlaySong(const engine::AudioClipPtr& song) {
  if (!song) {
    engine::Log::Warning("A song is missing; the music stays as it is");
    return;
  }
  audioSource_->SetClip(song);
  audioSource_->Play();
  FadeSong(currentVolume_, nullptr);
  // Set after FadeSong, which clears the flag.
  fadingToCurrentVolume_ = true;
}

// The source is paused only once the fade has reached 0; a song started before then replaces the
// fade and the pending pause with it.
void SongRepository::Pause() {
  FadeSong(0.0f, [source = audioSource_] { source->Pause(); });
}

void SongRepository::Stop() {
  FadeSong(0.0f, [source = audioSource_] { source->Stop(); });
}

void SongRepository::SetVolume(float newVolume) { audioSource_->SetVolume(newVolume); }

void SongRepository::SetEnable(bool enabled) {
  currentVolume_ = enabled ? MAX_VOLUME : 0.0f;
  if (!instance_) return;
  // Left running, a fade-in would raise the volume again right after a switch to 0. A fade for
  // Pause or Stop goes on, so that its final action still happens.
  if (instance_->fadingToCurrentVolume_) instance_->fade_.Kill();
  instance_->SetVolume(currentVolume_);
}

void SongRepository::FadeSong(float toVolume, std::function<void()> onComplete) {
  fade_.Kill();
  fadingToCurrentVolume_ = false;
  // Starts from the present volume, so a stop at 0.3 during a fade-in goes down from 0.3 without a
  // jump.
  fade_ = GetScene().Tweens().Float(&Owner(), audioSource_->Volume(), toVolume,
                                    [this](float volume) { SetVolume(volume); },
                                    {.duration = FADE_DURATION,
                                     .onComplete = [this, onComplete = std::move(onComplete)] {
                                       fadingToCurrentVolume_ = false;
                                       if (onComplete) onComplete();
                                     }});
}

}  // namespace klondike
