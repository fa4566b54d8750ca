// Cost of one scene frame with 500 tweens running: every kind mixed (world and
// local moves, literal and shortest rotations, scales, shakes, float, int,
// vector, colour and fade value tweens), endless so that none ends while
// measured; and the cost of asking IsTweening for a whole deck.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr int kTweens = 500;
constexpr float kFrame = 1.0f / 60.0f;

struct Table {
  Scene scene;
  std::vector<GameObject*> cards;
  float floatValue = 0.0f;
  int intValue = 0;
  glm::vec2 anchored{0.0f};
  glm::vec4 colour{1.0f};
  int updates = 0;

  Table() {
    GameObject& spot = scene.CreateObject("Spot");
    spot.GetTransform().SetPosition({1, 2, 0});
    for (int i = 0; i < 52; ++i) cards.push_back(&scene.CreateObject("Card", i % 2 ? &spot.GetTransform() : nullptr));
    TweenEngine& tweens = scene.Tweens();
    for (int i = 0; i < kTweens; ++i) {
      GameObject& card = *cards[static_cast<std::size_t>(i) % cards.size()];
      Transform& t = card.GetTransform();
      const float f = static_cast<float>(i);
      TweenSettings s{.duration = 0.5f + 0.01f * static_cast<float>(i % 50), .delay = 0.0001f * f,
                      .ease = static_cast<Ease>(1 + i % (static_cast<int>(Ease::Count) - 1)), .loops = -1,
                      .loopType = i % 2 ? LoopType::Yoyo : LoopType::Restart};
      if (i % 4 == 0) s.onUpdate = [this] { ++updates; };
      switch (i % 11) {
        case 0: tweens.Move(t, {f, 1, 0}, std::move(s)); break;
        case 1: tweens.MoveLocal(t, {0, f, 0}, std::move(s)); break;
        case 2: tweens.Rotate(t, {0, 180, 0}, std::move(s), RotateMode::Literal); break;
        case 3: tweens.RotateLocal(t, {10, 20, 30}, std::move(s)); break;
        case 4: tweens.Scale(t, glm::vec3(2), std::move(s)); break;
        case 5: tweens.ShakePosition(t, {.duration = 0.5f, .strength = glm::vec3(0.2f)}, std::move(s)); break;
        case 6: tweens.Float(&card, 0, 1, [this](float v) { floatValue = v; }, std::move(s)); break;
        case 7: tweens.Int(nullptr, 0, 100, [this](int v) { intValue = v; }, std::move(s)); break;
        case 8: tweens.Vector2(&card, {0, -100}, {0, 0}, [this](glm::vec2 v) { anchored = v; }, std::move(s)); break;
        case 9:
          tweens.Color(card, [this] { return colour; }, [this](glm::vec4 c) { colour = c; }, {0, 1, 0, 1}, std::move(s));
          break;
        default:
          tweens.Fade(card, [this] { return colour; }, [this](glm::vec4 c) { colour = c; }, 0.0f, std::move(s));
          break;
      }
    }
    for (int i = 0; i < 4; ++i) scene.Tick(kFrame);  // past every delay: all 500 are running
  }
};

void BM_SceneFrameWith500Tweens(benchmark::State& state) {
  Table table;
  for (auto _ : state) {
    table.scene.Tick(kFrame);
    benchmark::DoNotOptimize(table.colour);
  }
  if (table.scene.Tweens().ActiveCount() != kTweens) state.SkipWithError("a tween ended while measured");
  state.counters["tweens"] = static_cast<double>(table.scene.Tweens().ActiveCount());
}
BENCHMARK(BM_SceneFrameWith500Tweens)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The card-input gate asks this for each of the 52 cards: with 500 tweens on
// the first 26 cards and none on the others.
void BM_IsTweeningOverTheDeck(benchmark::State& state) {
  Scene scene;
  std::vector<GameObject*> cards;
  for (int i = 0; i < 52; ++i) cards.push_back(&scene.CreateObject("Card"));
  for (int i = 0; i < kTweens; ++i) {
    scene.Tweens().MoveLocal(cards[static_cast<std::size_t>(i % 26)]->GetTransform(), {1, 0, 0}, {.loops = -1});
  }
  for (auto _ : state) {
    int tweening = 0;
    for (GameObject* card : cards) tweening += scene.Tweens().IsTweening(*card);
    benchmark::DoNotOptimize(tweening);
  }
}
BENCHMARK(BM_IsTweeningOverTheDeck)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
