// The game as a real process, headless on the offscreen driver:
//   StartToFirstFrame     from starting the executable to its "First frame drawn" line
//                         (the frame drawn and finished), the table demo's first screen
//   TableDemoPeakMemory   the process's peak resident memory (max RSS, as the kernel counts
//                         it) over the deal and some seconds of the dealt table
//   MatchPeakMemory       the same over a whole match the scripted player plays and wins,
//                         from the deal through the celebration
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
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

double Worst(const std::vector<double>& values) { return *std::max_element(values.begin(), values.end()); }

struct Run {
  bool ok = false;
  double firstFrameMs = -1.0;
  double maxRssMb = 0.0;
};

// Starts the game with these arguments, reads its log for the first frame and waits for its end.
Run RunGame(const std::vector<std::string>& arguments) {
  Run run;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return run;
  const std::filesystem::path data = std::filesystem::temp_directory_path() / ("klondike-bench-" + std::to_string(getpid()));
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
    if (run.firstFrameMs < 0.0 && std::string_view(line).find("First frame drawn") != std::string_view::npos) {
      run.firstFrameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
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
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(9)
    ->ComputeStatistics("worst", Worst)
    ->ReportAggregatesOnly(true);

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
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("worst", Worst)
    ->ReportAggregatesOnly(true);

// Draw three, seed 10: the scripted player wins it in 92 actions; sixteen times a person's pace
// keeps a repetition to a few minutes on the software renderer.
void MatchPeakMemory(benchmark::State& state) {
  for (auto _ : state) {
    Run run = RunGame({"--draw", "3", "--autoplay", "10", "--autoplay-speed", "16"});
    if (!run.ok) {
      state.SkipWithError("the scripted player did not win the match");
      return;
    }
    state.counters["max_rss_MB"] = run.maxRssMb;
  }
}
BENCHMARK(MatchPeakMemory)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ComputeStatistics("worst", Worst)
    ->ReportAggregatesOnly(true);

}  // namespace
