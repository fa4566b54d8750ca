// Seeds proved winnable, looked for ahead of the next match: seeds are drawn as
// for any match (Deck::GenerateGameSeed), each dealt by SeedDeal on the main
// thread and solved on the solver's worker until one is proved winnable in the
// draw mode asked for; one proved seed is kept ready per draw mode. Owned by
// the match handler, which polls it every frame and takes a seed when a new
// match starts with winnable deals only.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "game/solver/SeedDeal.h"
#include "game/solver/SolverTask.h"

namespace klondike {

class WinnableDeals {
 public:
  // A seed that is not proved winnable within it is passed over.
  static constexpr SolverBudget BUDGET{.maxNodes = 500'000, .maxTime = std::chrono::milliseconds(1000)};

  WinnableDeals();
  ~WinnableDeals();
  WinnableDeals(const WinnableDeals&) = delete;
  WinnableDeals& operator=(const WinnableDeals&) = delete;

  // The seed kept ready for the draw mode, if there is one; either way the
  // search goes on for that mode's next one.
  std::optional<std::int32_t> Take(DrawMode drawMode);
  // Main thread, every frame while looking.
  void Poll();
  // Seeds tried and found not proved winnable so far (logs and tests).
  int Passed() const { return passed_; }

 private:
  static std::size_t Slot(DrawMode drawMode) { return drawMode == DrawMode::ONE ? 0 : 1; }
  void TryNextSeed();

  std::array<std::optional<std::int32_t>, 2> ready_{};
  std::optional<DrawMode> looking_;
  std::unique_ptr<SeedDeal> dealer_;
  SolverTask task_;
  int passed_ = 0;
};

}  // namespace klondike
