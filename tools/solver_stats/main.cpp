// solver_stats: runs the solver over a range of seeds, dealt as the game deals
// them, in both draw modes, and prints the share of deals proved winnable, lost
// and unknown with the time per deal.
//   solver_stats [--first SEED] [--count N] [--draw one|three|both]
//                [--nodes N] [--ms N] [--threads N] [--list-unknown] [--each]
// --each prints a line per deal: seed, draw, verdict, nodes, milliseconds.
#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "game/solver/KlondikeSolver.h"
#include "game/solver/SeedDeal.h"

namespace {

using namespace klondike;

struct Options {
  std::int32_t first = 1;
  int count = 10'000;
  std::vector<DrawMode> drawModes{DrawMode::ONE, DrawMode::THREE};
  // Three times the solver's default: proofs of the hardest lost deals need it.
  // Up to a gigabyte of memory for each thread.
  SolverBudget budget{.maxNodes = 30'000'000, .maxTime = std::chrono::seconds(120)};
  int threads = 1;
  bool listUnknown = false;
  bool each = false;
};

struct Deal {
  std::int32_t seed = 0;
  SolverTable table;
  SolveOutcome outcome;
};

bool ParseNumber(std::string_view text, long long& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--list-unknown") {
      options.listUnknown = true;
      continue;
    }
    if (arg == "--each") {
      options.each = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    const std::string_view value = argv[++i];
    long long number = 0;
    if (arg == "--draw") {
      if (value == "one") {
        options.drawModes = {DrawMode::ONE};
      } else if (value == "three") {
        options.drawModes = {DrawMode::THREE};
      } else if (value == "both") {
        options.drawModes = {DrawMode::ONE, DrawMode::THREE};
      } else {
        return false;
      }
    } else if (!ParseNumber(value, number) || number < 1) {
      return false;
    } else if (arg == "--first") {
      options.first = static_cast<std::int32_t>(number);
    } else if (arg == "--count") {
      options.count = static_cast<int>(number);
    } else if (arg == "--nodes") {
      options.budget.maxNodes = number;
    } else if (arg == "--ms") {
      options.budget.maxTime = std::chrono::milliseconds(number);
    } else if (arg == "--threads") {
      options.threads = static_cast<int>(number);
    } else {
      return false;
    }
  }
  return true;
}

void SolveAll(std::vector<Deal>& deals, DrawMode drawMode, const Options& options) {
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < deals.size(); i = next++) {
      deals[i].outcome = KlondikeSolver::Solve(deals[i].table, drawMode, options.budget);
    }
  };
  std::vector<std::thread> workers;
  for (int t = 1; t < options.threads; ++t) workers.emplace_back(work);
  work();
  for (std::thread& worker : workers) worker.join();
}

double Milliseconds(std::chrono::microseconds time) { return static_cast<double>(time.count()) / 1000.0; }

void Report(const std::vector<Deal>& deals, DrawMode drawMode, const Options& options) {
  int winnable = 0;
  int lost = 0;
  int unknown = 0;
  std::vector<double> times;
  std::vector<std::int64_t> nodes;
  for (const Deal& deal : deals) {
    switch (deal.outcome.verdict) {
      case SolveVerdict::WINNABLE:
        ++winnable;
        break;
      case SolveVerdict::LOST:
        ++lost;
        break;
      case SolveVerdict::UNKNOWN:
        ++unknown;
        break;
    }
    times.push_back(Milliseconds(deal.outcome.elapsed));
    nodes.push_back(deal.outcome.nodes);
  }
  std::sort(times.begin(), times.end());
  std::sort(nodes.begin(), nodes.end());
  const double n = static_cast<double>(deals.size());
  auto at = [&](double share) { return times[static_cast<std::size_t>(share * (n - 1))]; };
  std::printf("draw %d, seeds %d ... %d (%zu deals), budget %lld nodes / %lld ms\n", static_cast<int>(drawMode),
              options.first, options.first + options.count - 1, deals.size(),
              static_cast<long long>(options.budget.maxNodes), static_cast<long long>(options.budget.maxTime.count()));
  std::printf("  winnable %6d  %6.2f %%\n", winnable, 100.0 * winnable / n);
  std::printf("  lost     %6d  %6.2f %%\n", lost, 100.0 * lost / n);
  std::printf("  unknown  %6d  %6.2f %%\n", unknown, 100.0 * unknown / n);
  std::printf("  time per deal: median %.2f ms, 90th %.2f ms, 99th %.2f ms, slowest %.2f ms\n", at(0.5), at(0.9),
              at(0.99), times.back());
  std::printf("  nodes per deal: median %lld, slowest %lld\n", static_cast<long long>(nodes[nodes.size() / 2]),
              static_cast<long long>(nodes.back()));
  if (options.each) {
    static constexpr const char* kVerdicts[] = {"winnable", "lost", "unknown"};
    for (const Deal& deal : deals) {
      std::printf("  seed %d draw %d %s nodes %lld ms %.2f\n", deal.seed, static_cast<int>(drawMode),
                  kVerdicts[static_cast<int>(deal.outcome.verdict)], static_cast<long long>(deal.outcome.nodes),
                  Milliseconds(deal.outcome.elapsed));
    }
  }
  if (options.listUnknown) {
    for (const Deal& deal : deals) {
      if (deal.outcome.verdict == SolveVerdict::UNKNOWN) std::printf("  unknown seed %d\n", deal.seed);
    }
  }
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: solver_stats [--first SEED] [--count N] [--draw one|three|both] [--nodes N] [--ms N]"
                 " [--threads N] [--list-unknown] [--each]\n");
    return 2;
  }
  engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
  SeedDeal dealer;
  std::vector<Deal> deals;
  deals.reserve(static_cast<std::size_t>(options.count));
  for (int i = 0; i < options.count; ++i) {
    const std::int32_t seed = options.first + i;
    deals.push_back({seed, dealer.Deal(seed), {}});
  }
  for (DrawMode drawMode : options.drawModes) {
    SolveAll(deals, drawMode, options);
    Report(deals, drawMode, options);
  }
  return 0;
}
