// A sound (a WAV effect, an Ogg Vorbis song) loaded once and shared by every
// source that plays it. Short effects are decoded into memory and can overlap
// themselves; a streamed clip (music) is read while it plays, one at a time.
// The length is known even without a sound output, so silent runs keep the
// same timing.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

enum class AudioClipKind { Sample, Streamed };

class AudioClip {
 public:
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // By resource path ("Sounds/card_flip_1", extension optional); the same
  // path and kind give the same clip while anyone holds it. A missing or
  // unreadable file is logged and gives nullptr.
  static std::shared_ptr<const AudioClip> Load(std::string_view resourcePath, AudioClipKind kind = AudioClipKind::Sample);
  static std::shared_ptr<const AudioClip> LoadFile(const std::filesystem::path& file,
                                                   AudioClipKind kind = AudioClipKind::Sample);

  const std::string& Name() const { return name_; }
  AudioClipKind Kind() const { return kind_; }
  // Seconds.
  float Length() const { return length_; }

  // Internal: what the mixer plays (null while there is no sound output).
  Mix_Chunk* Chunk() const { return chunk_; }
  Mix_Music* Music() const { return music_; }

 private:
  AudioClip() = default;

  std::string name_;
  AudioClipKind kind_ = AudioClipKind::Sample;
  float length_ = 0.0f;
  Mix_Chunk* chunk_ = nullptr;
  Mix_Music* music_ = nullptr;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
