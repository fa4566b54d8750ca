// What the game pays after every move: the movement list and the whole saved
// table built, written as JSON and flushed to the preference store, on a
// mid-game table; one tip search on the same table; and a whole match of the
// scripted player's choices, dealt and played with every save, on the instant
// motion. Reports the median and the worst repetition. The table and its match
// handler are built with the builder's defaults. Then a move's save at 40 and at 400
// movements against a bare SQLite write of the same bytes (the two texts in one
// transaction, same journal and sync settings) and a bare write plus fsync of the same
// bytes to a plain file, in the same run, taking turns so that all see the same disk.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/PreferenceStore.h"
#include "engine/tween/Tweens.h"
#include "game/AutoplayPlanner.h"
#include "game/Card.h"
#include "game/Deck.h"
#include "game/Foundation.h"
#include "game/GameHandler.h"
#include "game/GameScoreHandler.h"
#include "game/Pile.h"
#include "game/PlayerMovementHandler.h"
#include "game/Solutioner.h"
#include "game/Stock.h"
#include "game/TableBuilder.h"
#include "game/TableSnapshot.h"
#include "game/TableSpots.h"
#include "game/Waste.h"
#include "persistence/PreferenceKeys.h"
#include "persistence/Preferences.h"

namespace {

using namespace klondike;

// A table some forty actions into a match, with its movement list: the match
// handler deals the seed (the instant opening show) and the scripted player's
// planner plays, both as the table builder composes them.
struct MidGame {
  engine::Scene scene;
  Table table;
  GameScoreHandler* score = nullptr;
  PlayerMovementHandler* movements = nullptr;
  Solutioner* solver = nullptr;

  explicit MidGame(int actions = 40, int seed = 20261223) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    table = TableBuilder::Build(scene);
    score = table.gameScoreHandler;
    movements = table.playerMovementHandler;
    solver = table.solutioner;
    scene.Tick(1.0f / 60.0f);
    table.gameHandlerObject->SetActive(true);
    Deck::SetChoosenGameSeed(seed);
    table.gameHandler->StartGame(ScreenID::MAIN, PlayerMode::SINGLEPLAYER);
    AutoplayPlanner planner(table);
    for (int i = 0; i < actions && !table.tableSpots->AreFoundationsComplete(); ++i) {
      AutoplayPlanner::PlayDirectly(planner.Next(), table);
      Settle();
    }
  }

  void Settle() {
    for (int frame = 0; frame < 2000; ++frame) {
      if (scene.Tweens().ActiveCount() == 0 && !table.deck->AreThereDettachedCards() && Stock::StockEnable() &&
          Waste::WasteEnable()) {
        return;
      }
      scene.Tick(1.0f / 60.0f);
    }
  }

  // The two stores that follow a landed move: the movement list, then the saved game.
  void SaveAfterMove() const {
    std::vector<PlayerMovementData> stored;
    stored.reserve(movements->GetAllMovements().size());
    for (const PlayerMovement& movement : movements->GetAllMovements()) stored.push_back(movement.ToData());
    Preferences::SavePlayerMovements(stored);
    table.gameHandler->SaveGame();
  }
};

double Worst(const std::vector<double>& values) { return *std::max_element(values.begin(), values.end()); }

template <class Body>
void WithStore(benchmark::State& state, bool onDisk, Body body) {
  std::string pattern = (std::filesystem::temp_directory_path() / "klondike-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    state.SkipWithError("no temp folder");
    return;
  }
  const std::filesystem::path folder = pattern;
  {
    std::unique_ptr<engine::PreferenceStore> store =
        onDisk ? std::make_unique<engine::PreferenceStore>(folder / "preferences.db")
               : engine::PreferenceStore::InMemory();
    engine::PlayerPrefs::Use(store.get());
    body();
    engine::PlayerPrefs::Use(nullptr);
  }
  std::filesystem::remove_all(folder);
}

void SaveGameAndMovementsAfterAMove(benchmark::State& state) {
  WithStore(state, state.range(0) != 0, [&] {
    MidGame game;
    state.counters["movements"] = static_cast<double>(game.movements->GetAllMovements().size());
    double slowest = 0.0;
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      game.SaveAfterMove();
      const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
      slowest = std::max(slowest, took.count());
    }
    // The slowest single save of the repetition (the aggregates are of per-repetition means).
    state.counters["slowest_us"] = slowest;
  });
}
BENCHMARK(SaveGameAndMovementsAfterAMove)
    ->ArgName("flushedToDisk")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ComputeStatistics("worst", Worst)
    ->ReportAggregatesOnly(true);

void FindTipOnAMidGameTable(benchmark::State& state) {
  WithStore(state, false, [&] {
    MidGame game;
    for (auto _ : state) {
      TableSpot* destination = nullptr;
      benchmark::DoNotOptimize(game.solver->FindTip(destination));
      benchmark::DoNotOptimize(destination);
    }
  });
}
BENCHMARK(FindTipOnAMidGameTable)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ComputeStatistics("worst", Worst)
    ->ReportAggregatesOnly(true);

// The rules' whole cost of one match (deal, every move, draw, tool and save,
// auto-complete and the end), without motion or drawing.
void PlayAWholeMatchOnTheInstantTable(benchmark::State& state) {
  WithStore(state, false, [&] {
    for (auto _ : state) {
      MidGame game(AutoplayPlanner::MAX_ACTIONS, 10);  // a deal the planner wins
      benchmark::DoNotOptimize(game.table.tableSpots->AreFoundationsComplete());
    }
  });
}
BENCHMARK(PlayAWholeMatchOnTheInstantTable)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ComputeStatistics("worst", Worst)
    ->ReportAggregatesOnly(true);

}  // namespace

namespace {

double MedianOf(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// A connection set up as the preference store sets up its own.
struct BareDatabase {
  sqlite3* db = nullptr;
  sqlite3_stmt* write = nullptr;
  explicit BareDatabase(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS t (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID", nullptr,
                 nullptr, nullptr);
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO t (key, value) VALUES (?1, ?2)", -1, &write, nullptr);
  }
  ~BareDatabase() {
    sqlite3_finalize(write);
    sqlite3_close(db);
  }
  void Write(const std::vector<std::pair<std::string, std::string>>& rows) {
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const auto& [key, value] : rows) {
      sqlite3_bind_text(write, 1, key.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_text64(write, 2, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
      sqlite3_step(write);
      sqlite3_reset(write);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
};

// The same bytes written to a plain file and made durable: the floor under any store.
struct BareFile {
  int fd = -1;
  explicit BareFile(const std::filesystem::path& file) { fd = ::open(file.c_str(), O_WRONLY | O_CREAT, 0644); }
  ~BareFile() {
    if (fd >= 0) ::close(fd);
  }
  void Write(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::string bytes;
    for (const auto& [key, value] : rows) bytes += key + value;
    if (::pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()) ||
        ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
      std::abort();
    }
    ::fsync(fd);
  }
};

// The stores after a move with this many movements in the list (the game's own movements,
// repeated to the length), the last one new each time, as a real move's is.
void SaveAfterAMoveAgainstBareSqliteWrite(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "klondike-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    state.SkipWithError("no temp folder");
    return;
  }
  const std::filesystem::path folder = pattern;
  {
    auto store = std::make_unique<engine::PreferenceStore>(folder / "preferences.db");
    engine::PlayerPrefs::Use(store.get());
    BareDatabase bare(folder / "bare.db");
    BareFile file(folder / "bare.bin");
    MidGame game;
    std::vector<PlayerMovementData> list;
    for (const PlayerMovement& movement : game.movements->GetAllMovements()) list.push_back(movement.ToData());
    const std::size_t played = list.size();
    for (std::size_t i = 0; played > 0 && list.size() < std::size_t(state.range(0)); ++i) list.push_back(list[i % played]);
    std::vector<double> saveUs, bareUs, fileUs;
    int round = 0;
    for (auto _ : state) {
      list.back().oldCardOrder = round++;
      auto start = std::chrono::steady_clock::now();
      Preferences::SavePlayerMovements(list);
      TableSnapshot::SaveGame(*game.table.tableSpots, DrawMode::ONE, false, game.score->GetCurrentScore(),
                              game.score->GetCurrentMovements(), "07:42", 1, Deck::GameSeed());
      auto middle = std::chrono::steady_clock::now();
      state.PauseTiming();
      const std::vector<std::pair<std::string, std::string>> rows{
          {PreferenceKeys::PLAYER_MOVEMENTS, engine::PlayerPrefs::GetString(PreferenceKeys::PLAYER_MOVEMENTS)},
          {PreferenceKeys::SAVED_GAME, engine::PlayerPrefs::GetString(PreferenceKeys::SAVED_GAME)}};
      state.ResumeTiming();
      auto bareStart = std::chrono::steady_clock::now();
      bare.Write(rows);
      auto end = std::chrono::steady_clock::now();
      file.Write(rows);
      auto fileEnd = std::chrono::steady_clock::now();
      saveUs.push_back(std::chrono::duration<double, std::micro>(middle - start).count());
      bareUs.push_back(std::chrono::duration<double, std::micro>(end - bareStart).count());
      fileUs.push_back(std::chrono::duration<double, std::micro>(fileEnd - end).count());
    }
    state.counters["movements"] = double(list.size());
    if (!saveUs.empty()) {
      state.counters["save_us"] = MedianOf(saveUs);
      state.counters["bare_us"] = MedianOf(bareUs);
      state.counters["ratio"] = MedianOf(saveUs) / MedianOf(bareUs);
      state.counters["file_fsync_us"] = MedianOf(fileUs);
      state.counters["ratio_to_file_fsync"] = MedianOf(saveUs) / MedianOf(fileUs);
    }
    engine::PlayerPrefs::Use(nullptr);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(SaveAfterAMoveAgainstBareSqliteWrite)
    ->ArgName("movements")
    ->Arg(40)
    ->Arg(400)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
