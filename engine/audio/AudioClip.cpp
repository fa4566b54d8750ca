#include "engine/audio/AudioClip.h"

#include <map>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// Length of an Ogg Vorbis file (the music) read without the mixer.
float OggLength(const std::filesystem::path& file) {
  OggVorbis_File vorbis;
  if (ov_fopen(file.string().c_str(), &vorbis) != 0) {
    SDL_SetError("not an Ogg Vorbis file");
    return -1.0f;
  }
  const double seconds = ov_time_total(&vorbis, -1);
  ov_clear(&vorbis);
  if (seconds < 0.0) {
    SDL_SetError("Ogg Vorbis file without a length");
    return -1.0f;
  }
  return static_cast<float>(seconds);
}

// Length of a WAV file read without the mixer (no sound output).
float WavLength(const std::filesystem::path& file) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &bytes)) return -1.0f;
  SDL_FreeWAV(buffer);
  const int frameBytes = (SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
  if (frameBytes <= 0 || spec.freq <= 0) return -1.0f;
  return static_cast<float>(bytes / frameBytes) / static_cast<float>(spec.freq);
}

using CacheKey = std::pair<std::string, AudioClipKind>;

std::map<CacheKey, std::weak_ptr<const AudioClip>>& Cache() {
  static std::map<CacheKey, std::weak_ptr<const AudioClip>> cache;
  return cache;
}

}  // namespace

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
  if (music_) Mix_FreeMusic(music_);
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view resourcePath, AudioClipKind kind) {
  const CacheKey key{std::string(resourcePath), kind};
  if (auto cached = Cache()[key].lock()) return cached;
  const auto file = Resources::FullPath(resourcePath);
  if (!file) {
    Log::Warning("Sound '", resourcePath, "' not found among the assets");
    return nullptr;
  }
  auto clip = LoadFile(*file, kind);
  if (clip) Cache()[key] = clip;
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::LoadFile(const std::filesystem::path& file, AudioClipKind kind) {
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = file.stem().string();
  clip->kind_ = kind;
  AudioDevice& device = AudioDevice::Instance();
  if (device.EnsureOpen()) {
    if (kind == AudioClipKind::Sample) {
      clip->chunk_ = Mix_LoadWAV(file.string().c_str());
      if (!clip->chunk_) {
        Log::Warning("Sound '", file.string(), "' could not be read: ", Mix_GetError());
        return nullptr;
      }
      // The mixer converts into a buffer sized for its widest step (16-bit mono through float
      // to stereo: four times the file's samples) and keeps all of it; only alen bytes sound.
      if (clip->chunk_->allocated) {
        if (auto* exact = static_cast<Uint8*>(SDL_realloc(clip->chunk_->abuf, clip->chunk_->alen))) {
          clip->chunk_->abuf = exact;
        }
      }
      const int frameBytes = device.BytesPerSample() * device.OutputChannels();
      clip->length_ = static_cast<float>(clip->chunk_->alen / frameBytes) / static_cast<float>(device.Frequency());
    } else {
      clip->music_ = Mix_LoadMUS(file.string().c_str());
      if (!clip->music_) {
        Log::Warning("Music '", file.string(), "' could not be read: ", Mix_GetError());
        return nullptr;
      }
      clip->length_ = static_cast<float>(std::max(0.0, Mix_MusicDuration(clip->music_)));
    }
    return clip;
  }
  // No output: only the length is needed.
  const float length = file.extension() == ".ogg" ? OggLength(file) : WavLength(file);
  if (length < 0.0f) {
    Log::Warning("Sound '", file.string(), "' could not be timed without a sound output: ", SDL_GetError());
    return nullptr;
  }
  clip->length_ = length;
  return clip;
}

}  // namespace engine
