#include "game/solver/WinnableDeals.h"

#include "engine/core/Log.h"
#include "game/Deck.h"

namespace klondike {

WinnableDeals::WinnableDeals() = default;
WinnableDeals::~WinnableDeals() = default;

std::optional<std::int32_t> WinnableDeals::Take(DrawMode drawMode) {
  std::optional<std::int32_t> seed = ready_[Slot(drawMode)];
  ready_[Slot(drawMode)].reset();
  if (looking_ != drawMode) {
    task_.Cancel();
    looking_ = drawMode;
  }
  return seed;
}

void WinnableDeals::Poll() {
  task_.Poll();
  if (looking_ && !ready_[Slot(*looking_)] && !task_.IsRunning()) TryNextSeed();
}

void WinnableDeals::TryNextSeed() {
  if (!dealer_) dealer_ = std::make_unique<SeedDeal>();
  // Drawn as a match draws its seed; the running match keeps its own.
  const std::int32_t matchSeed = Deck::GameSeed();
  Deck::GenerateGameSeed();
  const std::int32_t seed = Deck::GameSeed();
  Deck::SetGameSeed(matchSeed);
  const DrawMode drawMode = *looking_;
  task_.Start(dealer_->Deal(seed), drawMode, BUDGET, [this, seed, drawMode](const SolveOutcome& outcome) {
    if (outcome.verdict == SolveVerdict::WINNABLE) {
      engine::Log::Info("WinnableDeals: seed ", seed, " proved winnable in ", outcome.nodes, " tables");
      ready_[Slot(drawMode)] = seed;
    } else {
      ++passed_;
    }
  });
}

}  // namespace klondike
