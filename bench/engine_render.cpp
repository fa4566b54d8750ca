// The cost of one frame of a full table: 52 cards (face and back sprites each),
// a full-screen background and 40 UI elements with their texts, built and
// submitted by the renderer on a headless GLES context. CPU time per frame and
// the draw calls it takes (counter "draw_calls"). Then the HUD's labels changing
// every frame: the worst frame over a long run (when text pages fill up) and the
// cost of one changed label.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

SpritePtr Picture(const std::string& name, int w, int h, std::uint8_t shade) {
  std::vector<std::uint8_t> px(std::size_t(w) * h * 4, shade);
  for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 255;
  return SpriteLibrary::Add(name, w, h, px, {.pixelsPerUnit = 100.0f});
}

struct Table {
  Window window;
  std::unique_ptr<Scene> scene;
  std::unique_ptr<Renderer> renderer;
  std::vector<Transform*> cards;
  Text* timer = nullptr;
  Text* score = nullptr;
  Text* movements = nullptr;

  Table() {
    window.Open(WindowSettings{.width = 540, .height = 1110, .resizable = false, .headless = true, .vsync = false});
    SortingLayers::Declare({"Default", "AttachedCard"});
    scene = std::make_unique<Scene>();
    renderer = std::make_unique<Renderer>(*scene);
    GameObject& eye = scene->CreateObject("Main Camera");
    eye.GetTransform().SetPosition({0.0f, -2.0f, -27.0f});
    eye.AddComponent<Camera>().SetClearMode(CameraClear::SolidColor);

    GameObject& background = scene->CreateObject("Background");
    background.GetTransform().SetPosition({0.0f, -2.0f, 5.0f});
    background.GetTransform().SetLocalScale({20.0f, 40.0f, 1.0f});
    background.AddComponent<SpriteRenderer>(Picture("Felt", 64, 64, 60));

    // 52 cards on thirteen spots, every card a face and a back turned half round.
    SpritePtr back = Picture("Back", 200, 300, 90);
    for (int spot = 0; spot < 13; ++spot) {
      GameObject& s = scene->CreateObject("Spot");
      s.GetTransform().SetPosition({-6.0f + float(spot % 7) * 2.0f, spot < 7 ? -2.0f : 6.0f, 0.0f});
      for (int i = 0; i < 4; ++i) {
        GameObject& card = scene->CreateObject("Card", &s.GetTransform());
        card.GetTransform().SetLocalPosition({0.0f, -0.4f * float(i), -0.025f * float(i)});
        if (i < 3) card.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        GameObject& face = scene->CreateObject("Face", &card.GetTransform());
        auto& f = face.AddComponent<SpriteRenderer>(Picture("Face " + std::to_string(spot * 4 + i), 200, 300, 230));
        GameObject& backSide = scene->CreateObject("Back", &card.GetTransform());
        backSide.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        auto& b = backSide.AddComponent<SpriteRenderer>(back);
        for (SpriteRenderer* r : {&f, &b}) {
          r->SetSortingLayerName("AttachedCard");
          r->SetSortingOrder(i);
        }
        cards.push_back(&card.GetTransform());
      }
    }

    // 40 UI elements: panels and buttons, each with its label.
    GameObject& ui = scene->CreateObject("Canvas");
    ui.AddComponent<Canvas>();
    for (int i = 0; i < 40; ++i) {
      GameObject& panel = scene->CreateObject("Panel", &ui.GetTransform());
      Image& image = panel.AddComponent<Image>();
      image.SetColor({0.1f, 0.1f, 0.1f, 0.6f});
      RectTransform& r = image.Rect();
      r.SetAnchors({0, 0}, {0, 0});
      r.SetPivot({0, 0});
      r.SetSizeDelta({250, 50});
      r.SetAnchoredPosition({20.0f + 270.0f * float(i % 4), 20.0f + 55.0f * float(i / 4)});
      GameObject& label = scene->CreateObject("Label", &panel.GetTransform());
      Text& text = label.AddComponent<Text>("Label " + std::to_string(i));
      text.SetFontSize(36);
      text.Rect().StretchToParent();
      // The first three are the HUD's timer, score and movement count, at the HUD's size.
      if (i < 3) text.SetFontSize(56);
      if (i == 0) timer = &text;
      if (i == 1) score = &text;
      if (i == 2) movements = &text;
    }
    renderer->Render();  // first frame: uploads and rasterises
    glFinish();
  }
};

Table& SharedTable() {
  static Table table;
  return table;
}

void BM_TableFrame(benchmark::State& state) {
  Table& table = SharedTable();
  int frame = 0;
  for (auto _ : state) {
    // A card moves, as one does while it is dragged.
    table.cards[51]->SetLocalPosition({0.01f * float(frame++ % 100), -1.2f, -0.075f});
    table.renderer->Render();
    state.PauseTiming();
    glFinish();
    state.ResumeTiming();
  }
  state.counters["draw_calls"] = table.renderer->Stats().drawCalls;
  state.counters["sprites"] = table.renderer->Stats().spritesDrawn;
  state.counters["quads"] = table.renderer->Stats().quads;
}
BENCHMARK(BM_TableFrame)->Unit(benchmark::kMicrosecond);

// The same with the match timer's text changing every frame (one text rasterised per frame).
void BM_TableFrameWithChangingTimer(benchmark::State& state) {
  Table& table = SharedTable();
  int frame = 0;
  for (auto _ : state) {
    table.timer->SetText("Time " + std::to_string(frame++ % 10000));
    table.renderer->Render();
    state.PauseTiming();
    glFinish();
    state.ResumeTiming();
  }
  state.counters["draw_calls"] = table.renderer->Stats().drawCalls;
}
BENCHMARK(BM_TableFrameWithChangingTimer)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

double Worst(const std::vector<double>& values) { return *std::max_element(values.begin(), values.end()); }

// The HUD of a running match: timer, score and movement count all change every frame (every
// text new, so text pages fill and are taken back). The worst frame's main-thread time over
// 12,000 frames; the GPU's finishing is left out of the time. The main thread's own CPU time
// is the figure ("worst_frame_ms"), since on a shared machine the wall clock also counts the
// times the thread was not running ("worst_wall_ms").
double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void WorstFrameWithTimerScoreAndMovementsChanging(benchmark::State& state) {
  Table& table = SharedTable();
  int frame = 0;
  for (auto _ : state) {
    double worst = 0.0;
    double worstWall = 0.0;
    double total = 0.0;
    int over1ms = 0;
    constexpr int kFrames = 12000;
    for (int i = 0; i < kFrames; ++i, ++frame) {
      char timer[16], score[16], movements[16];
      std::snprintf(timer, sizeof timer, "%02d:%02d", frame / 60 % 60, frame % 60);
      std::snprintf(score, sizeof score, "%d", 3 * frame % 100000);
      std::snprintf(movements, sizeof movements, "%d", frame % 10000);
      const auto start = std::chrono::steady_clock::now();
      const double cpuStart = ThreadMs();
      table.timer->SetText(timer);
      table.score->SetText(score);
      table.movements->SetText(movements);
      table.renderer->Render();
      const double took = ThreadMs() - cpuStart;
      const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      worst = std::max(worst, took);
      over1ms += took > 1.0;
      worstWall = std::max(worstWall, wall);
      total += took;
      glFinish();
    }
    state.SetIterationTime(total / 1000.0);
    state.counters["worst_frame_ms"] = worst;
    state.counters["worst_wall_ms"] = worstWall;
    state.counters["frames_over_1ms"] = over1ms;
    state.counters["mean_frame_ms"] = total / kFrames;
  }
}
BENCHMARK(WorstFrameWithTimerScoreAndMovementsChanging)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ComputeStatistics("worst", Worst)
    ->ReportAggregatesOnly(true);

// One label given a new text and made ready to draw (laid out, its pixels placed), as the
// timer is every second; the upload is the frame's.
void ChangedLabel(benchmark::State& state) {
  Table& table = SharedTable();
  int n = 0;
  for (auto _ : state) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", n / 60 % 100, n % 60);
    ++n;
    table.timer->SetText(text);
    table.timer->Prepare();
  }
  table.renderer->Render();
  glFinish();
}
BENCHMARK(ChangedLabel)->Unit(benchmark::kMicrosecond);

}  // namespace
