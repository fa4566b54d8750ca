// What the solver costs per deal: the opening tables of the seeds 1 ... 100,
// dealt as the game deals them, solved one after another in each draw mode
// with the budget of a background check. Reports the median, the 90th
// percentile and the slowest time per deal, and the shares of deals proved
// winnable and left unknown, over each repetition.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/Log.h"
#include "game/solver/KlondikeSolver.h"
#include "game/solver/SeedDeal.h"

namespace {

using namespace klondike;

constexpr int kDeals = 100;
constexpr SolverBudget kBudget{.maxNodes = 1'000'000, .maxTime = std::chrono::seconds(5)};

const std::vector<SolverTable>& Deals() {
  static const std::vector<SolverTable> deals = [] {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    SeedDeal dealer;
    std::vector<SolverTable> tables;
    for (int seed = 1; seed <= kDeals; ++seed) tables.push_back(dealer.Deal(seed));
    return tables;
  }();
  return deals;
}

void SolveDealsFromTheirSeeds(benchmark::State& state) {
  const auto drawMode = static_cast<DrawMode>(state.range(0));
  const std::vector<SolverTable>& deals = Deals();
  std::vector<double> milliseconds;
  int winnable = 0;
  int unknown = 0;
  for (auto _ : state) {
    milliseconds.clear();
    winnable = 0;
    unknown = 0;
    for (const SolverTable& deal : deals) {
      const auto start = std::chrono::steady_clock::now();
      const SolveOutcome outcome = KlondikeSolver::Solve(deal, drawMode, kBudget);
      const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
      milliseconds.push_back(took.count());
      winnable += outcome.verdict == SolveVerdict::WINNABLE ? 1 : 0;
      unknown += outcome.verdict == SolveVerdict::UNKNOWN ? 1 : 0;
    }
  }
  std::sort(milliseconds.begin(), milliseconds.end());
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["p90_ms"] = milliseconds[milliseconds.size() * 9 / 10];
  state.counters["slowest_ms"] = milliseconds.back();
  state.counters["winnable_pct"] = 100.0 * winnable / kDeals;
  state.counters["unknown_pct"] = 100.0 * unknown / kDeals;
}
BENCHMARK(SolveDealsFromTheirSeeds)
    ->ArgName("draw")
    ->Arg(1)
    ->Arg(3)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond)
    ->ReportAggregatesOnly(true);

}  // namespace
