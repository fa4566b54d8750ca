// The cost of the sound: the process's memory while a song streams through the
// music repository into SDL's silent "dummy" output for a few seconds of real
// time (measured first, before anything else has grown the process), decoding
// one second of a song (what the mixer's thread does for every second of
// music), and one pooled effect play with its frame.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <thread>
#include <vector>

#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include "audio/SFXRepository.h"
#include "audio/SongRepository.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// One run only: the figure is the peak, and the song must play in real time.
void BM_StreamSongPeakMemory(benchmark::State& state) {
  const double before = PeakResidentMegabytes();
  for (auto _ : state) {
    engine::Scene scene;
    auto& songs = scene.CreateObject("SongRepository").AddComponent<klondike::SongRepository>();
    songs.PlaySong1();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end) {
      scene.Tick(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    if (!Mix_PlayingMusic()) state.SkipWithError("the song did not reach the mixer");
    state.counters["music_position_s"] = Mix_GetMusicPosition(songs.GetAudioSource()->Clip()->Music());
  }
  state.counters["peak_rss_MB"] = PeakResidentMegabytes();
  state.counters["rss_growth_MB"] = PeakResidentMegabytes() - before;
}
BENCHMARK(BM_StreamSongPeakMemory)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

void BM_DecodeOneSecondOfSong(benchmark::State& state) {
  const auto file = engine::Resources::FullPath("Audio/Music/Song1");
  OggVorbis_File vorbis;
  if (!file || ov_fopen(file->string().c_str(), &vorbis) != 0) {
    state.SkipWithError("Audio/Music/Song1 is not an Ogg Vorbis file among the assets");
    return;
  }
  const long second = 44100 * 2 * 2;  // bytes of 16-bit stereo
  std::vector<char> buffer(4096);
  for (auto _ : state) {
    ov_pcm_seek(&vorbis, 0);
    long decoded = 0;
    int section = 0;
    while (decoded < second) {
      const long got = ov_read(&vorbis, buffer.data(), static_cast<int>(buffer.size()), 0, 2, 1, &section);
      if (got <= 0) break;
      decoded += got;
    }
    benchmark::DoNotOptimize(decoded);
  }
  ov_clear(&vorbis);
}
BENCHMARK(BM_DecodeOneSecondOfSong)->Unit(benchmark::kMillisecond);

void BM_PlayPooledEffectAndFrame(benchmark::State& state) {
  engine::Scene scene;
  scene.CreateObject("SFXRepository").AddComponent<klondike::SFXRepository>();
  klondike::SFXRepository::EnableAudio(true);
  for (auto _ : state) {
    klondike::SFXRepository::PlayMovingCard();
    scene.Tick(kFrame);
  }
}
BENCHMARK(BM_PlayPooledEffectAndFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
