// The worst frame of each celebration: one run plays it on a won table, 1/60 s
// frames from its start until it has done all it does, each frame the scene's
// whole step (physics, tweens, particles: "update") and the renderer's submit
// on a headless GLES context ("render"), timed in thread CPU time; the GPU's
// work is waited for outside the timing. Here the GPU is Mesa's software one,
// whose driver does its vertex work on the submitting thread, so "render" is
// mostly the driver's. Counters (the median over repetitions is the figure):
// worst_frame_us (update plus render), worst_update_us, worst_render_us,
// mean_frame_us. The burn borrows its embers from the real effect repository.
// As in the match, the celebration is prepared at the win and starts once the
// end-game delay has passed and the end-game screen has arrived; worst_lead_us is
// the worst frame of that lead.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>
#include <time.h>

#include <algorithm>
#include <memory>

#include "animation/CelebrationStage.h"
#include "animation/EndGameAnimation.h"
#include "audio/FXRepository.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/store/PreferenceStore.h"
#include "game/Deck.h"
#include "game/GameHandler.h"

namespace {

using namespace klondike;

constexpr float kFrame = 1.0f / 60.0f;
// From the win to the celebration's start in the match: the end-game delay, then the
// end-game screen's arrival (its layered show, 0.45 s), whose end starts the celebration.
constexpr float kLead = GameHandler::END_GAME_DELAY + 0.45f;

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

engine::Window& SharedWindow() {
  static engine::Window window;
  if (!window.IsOpen()) {
    window.Open(engine::WindowSettings{.width = 540, .height = 1110, .resizable = false, .headless = true, .vsync = false});
  }
  return window;
}

// Seconds from the start until the celebration has done everything it does:
// the cascade's last throw and bounces, the burn's embers handed back, the
// explosion's cards far away, the figures built and the mill's wind blown.
float RunSeconds(Celebration celebration) {
  switch (celebration) {
    case Celebration::CLASSIC_WINDOWS: return 13.0f;
    case Celebration::BURN: return 6.0f;
    case Celebration::EXPLOSION: return 10.0f;
    case Celebration::MILL_OF_CARDS: return 9.0f;
    case Celebration::TOLVANA: return 7.0f;
  }
  return 10.0f;
}

void BM_CelebrationWorstFrame(benchmark::State& state) {
  const auto celebration = static_cast<Celebration>(state.range(0));
  engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
  SharedWindow();
  auto store = engine::PreferenceStore::InMemory();
  engine::PlayerPrefs::Use(store.get());
  double worst = 0.0;
  double worstUpdate = 0.0;
  double worstRender = 0.0;
  double worstLead = 0.0;
  double total = 0.0;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<engine::Scene>();
    auto renderer = std::make_unique<engine::Renderer>(*scene);
    scene->CreateObject("Repositories").AddComponent<FXRepository>();
    CelebrationStage stage =
        CelebrationStage::Build(*scene, {.emberLender = [] { return FXRepository::GetEmberFX(); }});
    engine::Random::Global().InitState(42);
    // The flat view's move, then the first frame of a still table.
    for (int i = 0; i < 30; ++i) {
      scene->Tick(kFrame);
      renderer->Render();
    }
    glFinish();
    EndGameAnimation::PrepareEndGameAnimation(celebration, *stage.table.deck);
    for (int i = 0; i < static_cast<int>(kLead / kFrame); ++i) {
      const double start = ThreadSeconds();
      scene->Tick(kFrame);
      renderer->Render();
      worstLead = std::max(worstLead, ThreadSeconds() - start);
      glFinish();
    }
    stage.endGameAnimation->StartEndGameAnimation(celebration, *stage.table.deck, *stage.table.tableSpots);
    double runWorst = 0.0;
    const int runFrames = static_cast<int>(RunSeconds(celebration) / kFrame);
    for (int i = 0; i < runFrames; ++i) {
      const double start = ThreadSeconds();
      scene->Tick(kFrame);
      const double updated = ThreadSeconds();
      renderer->Render();
      const double rendered = ThreadSeconds();
      glFinish();
      runWorst = std::max(runWorst, rendered - start);
      worstUpdate = std::max(worstUpdate, updated - start);
      worstRender = std::max(worstRender, rendered - updated);
      total += rendered - start;
    }
    frames += runFrames;
    worst = std::max(worst, runWorst);
    state.SetIterationTime(runWorst);
    stage.table.deck->Clear();
    stage.endGameAnimation->Clear();
    scene.reset();
    renderer.reset();
    state.ResumeTiming();
  }
  state.counters["worst_frame_us"] = worst * 1e6;
  state.counters["worst_update_us"] = worstUpdate * 1e6;
  state.counters["worst_render_us"] = worstRender * 1e6;
  state.counters["worst_lead_us"] = worstLead * 1e6;
  state.counters["mean_frame_us"] = frames ? total / frames * 1e6 : 0.0;
  state.counters["frames"] = frames;
  engine::PlayerPrefs::Use(nullptr);
}
BENCHMARK(BM_CelebrationWorstFrame)
    ->ArgName("celebration")
    ->DenseRange(0, EndGameAnimation::TOTAL_CELEBRATIONS - 1)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
