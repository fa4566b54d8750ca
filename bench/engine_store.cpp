// The cost of saving: a text written and flushed to the preference store (one committed,
// synced transaction), as after every move, against a bare SQLite write of the same bytes
// (one row replaced in one transaction, same journal and sync settings) in the same run,
// the two taking turns so that both see the same disk. Counters: the median of each in
// microseconds and their ratio. Sizes: a saved game (6 KB) and a saved game with a long
// movement list (50 KB).
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"

namespace {

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// A connection set up as the store sets up its own.
struct BareDatabase {
  sqlite3* db = nullptr;
  sqlite3_stmt* write = nullptr;
  explicit BareDatabase(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS t (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID", nullptr,
                 nullptr, nullptr);
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO t (key, value) VALUES ('SAVED_GAME', ?1)", -1, &write, nullptr);
  }
  ~BareDatabase() {
    sqlite3_finalize(write);
    sqlite3_close(db);
  }
  bool Write(const std::string& text) {
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_bind_text64(write, 1, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    const bool ok = sqlite3_step(write) == SQLITE_DONE;
    sqlite3_reset(write);
    return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
  }
};

void StoreFlushAgainstBareSqliteWrite(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "klondike-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    state.SkipWithError("no temp folder");
    return;
  }
  const std::filesystem::path folder = pattern;
  {
    engine::PreferenceStore store(folder / "preferences.db");
    BareDatabase bare(folder / "bare.db");
    std::string text(std::size_t(state.range(0)), 'a');
    std::vector<double> storeUs, bareUs;
    std::size_t round = 0;
    for (auto _ : state) {
      text[round++ % text.size()] ^= 1;  // a different text each time, as a real save
      auto start = std::chrono::steady_clock::now();
      store.SetString("SAVED_GAME", text);
      if (!store.Flush()) state.SkipWithError("flush failed");
      auto middle = std::chrono::steady_clock::now();
      if (!bare.Write(text)) state.SkipWithError("bare write failed");
      auto end = std::chrono::steady_clock::now();
      storeUs.push_back(std::chrono::duration<double, std::micro>(middle - start).count());
      bareUs.push_back(std::chrono::duration<double, std::micro>(end - middle).count());
    }
    if (!storeUs.empty()) {
      state.counters["store_us"] = Median(storeUs);
      state.counters["bare_us"] = Median(bareUs);
      state.counters["ratio"] = Median(storeUs) / Median(bareUs);
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(StoreFlushAgainstBareSqliteWrite)
    ->ArgName("bytes")
    ->Arg(6 * 1024)
    ->Arg(50 * 1024)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
