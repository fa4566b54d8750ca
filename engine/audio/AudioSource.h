// Plays clips from a scene object: the sound effects (one pooled copy per
// play, so an effect overlaps itself) and the music (a source given a
// streamed clip, whose volume a tween may set every frame).
//
// A source keeps its own clock in real (unscaled) frame time, like the mixer,
// which does not slow down with the time scale: IsPlaying is true from Play
// until the clip's length has passed (forever while looping), with or without
// a sound output. Deactivating the object or disabling the source stops it.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

struct AudioSourceSettings {
  AudioClipPtr clip;
  float volume = 1.0f;
  bool loop = false;
  // Plays the clip each time the source is enabled.
  bool playOnEnable = false;
};

class AudioSource : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(AudioSourceSettings settings);
  ~AudioSource() override;

  // What a copy of this source (a pooled effect) is made from.
  const AudioSourceSettings& Settings() const { return settings_; }
  const AudioClipPtr& Clip() const { return settings_.clip; }
  // Stops what the source is playing from its clip.
  void SetClip(AudioClipPtr clip);
  // 0 to 1, applied at once to everything the source plays.
  float Volume() const { return settings_.volume; }
  void SetVolume(float volume);
  bool Loop() const { return settings_.loop; }
  void SetLoop(bool loop) { settings_.loop = loop; }
  bool PlayOnEnable() const { return settings_.playOnEnable; }
  void SetPlayOnEnable(bool play) { settings_.playOnEnable = play; }

  // Plays the clip from its start (restarting it if it was playing).
  void Play();
  // Plays a clip once on top of whatever plays; volumeScale multiplies Volume.
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
  void PlayOneShot() { PlayOneShot(settings_.clip); }
  // Stops the clip and every one-shot.
  void Stop();
  // Holds the clip where it is until UnPause (or Play, which starts over).
  void Pause();
  void UnPause();
  bool IsPaused() const;

  // The clip or a one-shot is sounding (by the source's clock).
  bool IsPlaying() const;
  // Seconds into the clip (0 when it is not playing).
  float Time() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Playback {
    AudioClipPtr clip;
    AudioDevice::Voice voice;
    double startedAt = 0.0;
    double pausedAt = -1.0;  // negative while running
    float volumeScale = 1.0f;
    bool loop = false;
  };

  double Now() const;
  double Elapsed(const Playback& playback) const;
  bool Sounding(const Playback& playback) const;
  Playback StartPlayback(const AudioClipPtr& clip, bool loop, float volumeScale);
  void Forget();

  AudioSourceSettings settings_;
  Playback main_;
  std::vector<Playback> oneShots_;
};

}  // namespace engine
