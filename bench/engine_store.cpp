// The cost of saving the game: one 6 KB record written and flushed to the
// preference store (one committed, synced transaction), as after every move.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"

namespace {

void StoreFlushOf6KbString(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "klondike-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    state.SkipWithError("no temp folder");
    return;
  }
  const std::filesystem::path folder = pattern;
  {
    engine::PreferenceStore store(folder / "preferences.db");
    std::string savedGame(6 * 1024, 'a');
    std::size_t round = 0;
    for (auto _ : state) {
      savedGame[round++ % savedGame.size()] ^= 1;  // a different text each time, as a real save
      store.SetString("SAVED_GAME", savedGame);
      if (!store.Flush()) state.SkipWithError("flush failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 6 * 1024);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(StoreFlushOf6KbString)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
