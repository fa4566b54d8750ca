// The process's one connection to the sound output (SDL_mixer): opened on
// first use, never closed. Opening tries the output SDL picks, then SDL's
// silent "dummy" output; when even that fails the device is Silent: nothing
// is heard, but clips keep their lengths and sources their clocks, so the game
// runs the same. AudioClip and AudioSource are its only users.
//
// Short clips play on mixer channels (grown as needed, so any number of sounds
// overlap); one streamed clip at a time plays on the music stream. A voice is
// a ticket for one play; it is stale once its channel is reused.
#pragma once

#include <cstdint>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class AudioDevice {
 public:
  enum class State { Closed, Open, Silent };

  struct Voice {
    int channel = -1;  // -1: the music stream
    std::uint64_t serial = 0;
    explicit operator bool() const { return serial != 0; }
  };

  static AudioDevice& Instance();

  // Opens the output if that has not been tried yet; true when sound is mixed.
  bool EnsureOpen();
  State GetState() const { return state_; }
  // Silences the device (nothing reaches the mixer) or, when it had opened,
  // brings the mixer back; for players without sound, and tests.
  void SetSilent(bool silent);
  // Samples per second and output channels of the mix (0 while silent or closed).
  int Frequency() const { return frequency_; }
  int OutputChannels() const { return outputChannels_; }
  int BytesPerSample() const { return bytesPerSample_; }

  Voice PlayChunk(Mix_Chunk* chunk, bool loop, float volume);
  Voice PlayMusic(Mix_Music* music, bool loop, float volume);
  // Whether the voice still owns its channel (it may have finished in the mixer).
  bool Owns(Voice voice) const;
  // Whether the music stream still plays this voice's clip (no later music replaced it).
  bool IsCurrentMusic(Voice voice) const { return voice.channel == -1 && voice.serial == musicOwner_; }
  void Stop(Voice voice);
  void Pause(Voice voice);
  void Resume(Voice voice);
  void SetVolume(Voice voice, float volume);
  // Mixer channels sounding now (the music stream not counted).
  int PlayingChannelCount() const;
  int AllocatedChannelCount() const { return static_cast<int>(channelOwners_.size()); }

 private:
  AudioDevice() = default;
  bool TryOpen();
  int FreeChannel();

  State state_ = State::Closed;
  bool mixerOpen_ = false;
  int frequency_ = 0;
  int outputChannels_ = 0;
  int bytesPerSample_ = 0;
  std::vector<std::uint64_t> channelOwners_;
  std::uint64_t musicOwner_ = 0;
  Mix_Music* music_ = nullptr;  // what the music stream plays for musicOwner_
  std::uint64_t nextSerial_ = 1;
};

}  // namespace engine
