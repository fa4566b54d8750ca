// The background music: one streamed, looping source on the repository's own
// object, faded in over FADE_DURATION when a song starts and out when it
// stops. One scene component, made with the first scene and kept for the whole
// run, so the music goes on across screens until Stop. The game screen starts
// a song when a match opens and stops it when the match is left; the music
// setting calls the class-level SetEnable.
//
// A fade is a value tween on the scene's tween engine. A new fade replaces one
// still running (a song started during a stop's fade keeps playing), and
// switching the music off or on ends a fade towards the playing volume, so the
// switch holds.
#pragma once

#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/tween/Tweens.h"

namespace engine {
class AudioSource;
}

namespace klondike {

// The two songs, as a scene would set them.
struct SongClips {
  engine::AudioClipPtr song1;
  engine::AudioClipPtr song2;

  // The generated songs, "Audio/Music/Song1" and "Audio/Music/Song2", streamed.
  static SongClips Defaults();
};

class SongRepository : public engine::Component {
 public:
  static constexpr float MAX_VOLUME = 0.5f;
  static constexpr float FADE_DURATION = 0.8f;

  explicit SongRepository(SongClips songs = SongClips::Defaults()) : songs_(std::move(songs)) {}
  ~SongRepository() override;

  // Starts the song from its beginning and fades it in to CurrentVolume().
  void PlaySong1();
  void PlaySong2();
  // Fade out, then hold the song where it is (or stop it).
  void Pause();
  void Stop();
  // The source's volume at once.
  void SetVolume(float newVolume);

  // The music setting: CurrentVolume() becomes MAX_VOLUME or 0, and the source
  // takes it at once; a song keeps running while silent.
  static void SetEnable(bool enabled);
  static float CurrentVolume() { return currentVolume_; }
  // The music source (on the repository's own object); null while there is no repository.
  static engine::AudioSource* GetAudioSource();

 protected:
  // Takes the source of its own object, adding a looping, silent one when there is none.
  void Awake() override;
  void OnDestroy() override;

 private:
  void PlaySong(const engine::AudioClipPtr& song);
  void FadeSong(float toVolume, std::function<void()> onComplete);

  SongClips songs_;
  engine::AudioSource* audioSource_ = nullptr;
  engine::Tween fade_;
  bool fadingToCurrentVolume_ = false;

  static SongRepository* instance_;
  static float currentVolume_;
};

}  // namespace klondike
