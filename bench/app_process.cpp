// The game as a real process, headless on the offscreen driver:
//   StartToFirstFrame     from starting the executable to its "First frame drawn" line
//                         (the frame drawn and finished), the table demo's first screen
//   TableDemoPeakMemory   the process's peak resident memory (max RSS, as the kernel counts
//                         it) over the deal and some seconds of the dealt table
//   ColdStartToMainScreen from starting the executable (an empty data folder) to the end of the
//                         splash's transition to the main screen ("Main screen shown"), the
//                         first frame on which the main screen takes a tap
//   AutoplayedMatchPeakMemory  peak resident memory over a whole match of the scripted player
//                         (seed 10, frames unpaced), from the deal to the won table
//   ScreensMatchPeakMemory/music:1|0  the same match through the real screens: the splash, the
//                         main screen's play button, the match with a song streaming (or the
//                         music switched off in the stored settings), the end-game screen with
//                         its celebration; run:music_seconds says how far the song was mixed
//   WorstFrameOfTheDealAndADrag  a new match's deal and then a drag of a card across the
//                         table: the slowest frame of each, drawn to its end on the GPU
//                         (--frame-times), the first frame (start-up) left out
// Each repetition is one fresh process; the aggregates give the median and the worst.
// KLONDIKE_APP in the environment names another build of the game to measure (to compare).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/PreferenceStore.h"

extern char** environ;

namespace {

double Worst(const std::vector<double>& values) { return *std::max_element(values.begin(), values.end()); }

struct Run {
  bool ok = false;
  double firstFrameMs = -1.0;
  double markMs = -1.0;
  double maxRssMb = 0.0;
  double musicSeconds = 0.0;  // from the last "Music stopped X s in" line
};

std::filesystem::path DataFolder() {
  return std::filesystem::temp_directory_path() / ("klondike-bench-" + std::to_string(getpid()));
}

// Starts the game with these arguments, reads its log for the first frame (and the first line
// holding mark) and waits for its end. Its data folder (DataFolder) is removed afterwards.
Run RunGame(const std::vector<std::string>& arguments, std::string_view mark = {}) {
  Run run;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return run;
  const std::filesystem::path data = DataFolder();
  const char* app = std::getenv("KLONDIKE_APP");
  std::vector<std::string> all{app && *app ? app : KLONDIKE_APP, "--headless", "--data-dir", data.string()};
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    return run;
  }
  FILE* log = fdopen(pipeEnds[0], "r");
  char line[4096];
  while (log && std::fgets(line, sizeof line, log)) {
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (run.firstFrameMs < 0.0 && std::string_view(line).find("First frame drawn") != std::string_view::npos) {
      run.firstFrameMs = ms;
    }
    if (!mark.empty() && run.markMs < 0.0 && std::string_view(line).find(mark) != std::string_view::npos) {
      run.markMs = ms;
    }
    if (const char* stopped = std::strstr(line, "Music stopped ")) run.musicSeconds = std::atof(stopped + 14);
  }
  if (log) std::fclose(log);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.maxRssMb = double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
  return run;
}

// The settings every one-process-a-repetition benchmark here shares.
template <int Repetitions>
void OneProcessPerRepetition(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->Repetitions(Repetitions)
      ->ComputeStatistics("worst", Worst)
      ->ReportAggregatesOnly(true);
}

std::string Screenshot() { return (std::filesystem::temp_directory_path() / "klondike-bench-shot.png").string(); }

void StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    Run run = RunGame({"--screenshot", Screenshot(), "--at", "0", "--table-demo", "42"});
    if (!run.ok || run.firstFrameMs < 0.0) {
      state.SkipWithError("the game did not draw its first frame");
      return;
    }
    state.SetIterationTime(run.firstFrameMs / 1000.0);
    state.counters["first_frame_ms"] = run.firstFrameMs;
  }
}
BENCHMARK(StartToFirstFrame)
    ->UseManualTime()
    ->Apply(OneProcessPerRepetition<9>);

// The deal takes about five seconds; the table then stays dealt for three more.
void TableDemoPeakMemory(benchmark::State& state) {
  for (auto _ : state) {
    Run run = RunGame({"--screenshot", Screenshot(), "--at", "8", "--table-demo", "42"});
    if (!run.ok) {
      state.SkipWithError("the game failed");
      return;
    }
    state.counters["max_rss_MB"] = run.maxRssMb;
  }
}
BENCHMARK(TableDemoPeakMemory)
    ->Apply(OneProcessPerRepetition<5>);

void ColdStartToMainScreen(benchmark::State& state) {
  for (auto _ : state) {
    Run run = RunGame({"--screenshot", Screenshot(), "--at", "8", "--screens"}, "Main screen shown");
    if (!run.ok || run.markMs < 0.0) {
      state.SkipWithError("the main screen was not shown within 8 s");
      return;
    }
    state.SetIterationTime(run.markMs / 1000.0);
    state.counters["main_screen_ms"] = run.markMs;
  }
}
BENCHMARK(ColdStartToMainScreen)
    ->UseManualTime()
    ->Apply(OneProcessPerRepetition<9>);

void AutoplayedMatchPeakMemory(benchmark::State& state) {
  for (auto _ : state) {
    Run run = RunGame({"--fast", "--autoplay", "10", "--autoplay-speed", "100"});
    if (!run.ok) {
      state.SkipWithError("the scripted player did not win the match");
      return;
    }
    state.counters["max_rss_MB"] = run.maxRssMb;
  }
}
BENCHMARK(AutoplayedMatchPeakMemory)
    ->Apply(OneProcessPerRepetition<3>);

void ScreensMatchPeakMemory(benchmark::State& state) {
  const bool music = state.range(0) != 0;
  for (auto _ : state) {
    std::filesystem::create_directories(DataFolder());
    {
      engine::PreferenceStore store(DataFolder() / "preferences.db");
      store.SetString("CONFIGURATION", music ? R"({"BackgroundMusic":true})" : R"({"BackgroundMusic":false})");
      store.Flush();
    }
    Run run = RunGame({"--fast", "--screens-autoplay", "10", "--autoplay-speed", "100"});
    if (!run.ok) {
      state.SkipWithError("the scripted player did not win the match through the screens");
      break;
    }
    if (music && run.musicSeconds <= 0.0) {
      state.SkipWithError("no song was mixed");
      break;
    }
    state.counters["max_rss_MB"] = run.maxRssMb;
    state.counters["music_seconds"] = run.musicSeconds;
  }
}
BENCHMARK(ScreensMatchPeakMemory)
    ->ArgName("music")
    ->Arg(1)
    ->Arg(0)
    ->Apply(OneProcessPerRepetition<3>);

// The deal runs for about five seconds of a new match; at 7 s the drag takes the top card of the
// last pile across the table for half a second and lets it go over the empty middle, where it
// flies back.
constexpr double kDealEnds = 6.0;
constexpr double kDragStarts = 7.0;
constexpr double kDragEnds = 7.8;
// In window pixels of the default 540x1110 window: from the last pile's top card to the middle.
constexpr const char* kDrag = "495 330 270 700";

void WorstFrameOfTheDealAndADrag(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("klondike-bench-frames-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path script = folder / "drag.txt";
  const std::filesystem::path frames = folder / "frames.txt";
  std::FILE* out = std::fopen(script.c_str(), "w");
  if (!out) {
    state.SkipWithError("cannot write the input script");
    return;
  }
  std::fprintf(out, "at %.1f drag %s 0.5\nat 9 quit\n", kDragStarts, kDrag);
  std::fclose(out);
  std::vector<double> deal, drag;
  for (auto _ : state) {
    Run run = RunGame({"--frame-times", frames.string(), "--input-script", script.string(), "--game"});
    std::FILE* in = std::fopen(frames.c_str(), "r");
    if (!run.ok || !in) {
      if (in) std::fclose(in);
      state.SkipWithError("the game failed");
      return;
    }
    double worstDeal = 0.0, worstDrag = 0.0, at = 0.0, ms = 0.0;
    for (int frame = 0; std::fscanf(in, "%lf %lf", &at, &ms) == 2; ++frame) {
      if (frame > 0 && at < kDealEnds) worstDeal = std::max(worstDeal, ms);
      if (at >= kDragStarts && at <= kDragEnds) worstDrag = std::max(worstDrag, ms);
    }
    std::fclose(in);
    deal.push_back(worstDeal);
    drag.push_back(worstDrag);
    state.SetIterationTime(worstDeal / 1000.0);
  }
  std::sort(deal.begin(), deal.end());
  std::sort(drag.begin(), drag.end());
  if (!deal.empty()) {
    state.counters["deal_worst_frame_ms"] = deal[deal.size() / 2];
    state.counters["drag_worst_frame_ms"] = drag[drag.size() / 2];
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
// One process plays all repetitions' runs; the counters are the medians of the worst frames.
BENCHMARK(WorstFrameOfTheDealAndADrag)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
