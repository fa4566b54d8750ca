// One fixed physics step with the 52 cards of the cascade as awake rigid bodies:
// resting on the invisible table top, and while they fall and bounce on it.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using namespace engine;

constexpr float kStep = 0.02f;

struct Table {
  Scene scene;
  std::vector<Rigidbody*> bodies;

  // 13 columns by 4 rows of upright cards, their bottom edges height above the table top.
  explicit Table(float height) {
    GameObject& top = scene.CreateObject("TableTop");
    top.GetTransform().SetPosition({0.0f, -1.0f, 0.0f});
    top.AddComponent<BoxCollider>().SetSize({40.0f, 2.0f, 40.0f});
    for (int i = 0; i < 52; ++i) {
      GameObject& card = scene.CreateObject("Card");
      card.GetTransform().SetPosition({-7.8f + 1.2f * static_cast<float>(i % 13), 0.7f + height,
                                       -0.025f * static_cast<float>(i) + 1.5f * static_cast<float>(i / 13)});
      auto& collider = card.AddComponent<BoxCollider>();
      collider.SetSize({1.0f, 1.4f, 0.01f});
      collider.SetMaterial({.bounciness = 0.8f, .friction = 0.6f});
      auto& body = card.AddComponent<Rigidbody>();
      body.SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
      body.SetFreezeRotation(true);
      bodies.push_back(&body);
    }
  }
};

void BM_StepWith52CardsRestingOnTheTable(benchmark::State& state) {
  Table table(0.0f);
  for (int i = 0; i < 100; ++i) table.scene.Physics().Simulate(kStep);  // settle into contact
  for (auto _ : state) {
    for (Rigidbody* body : table.bodies) body->WakeUp();
    table.scene.Physics().Simulate(kStep);
  }
}
BENCHMARK(BM_StepWith52CardsRestingOnTheTable)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_StepWith52CardsBouncingOnTheTable(benchmark::State& state) {
  Table table(2.0f);
  int steps = 0;
  for (auto _ : state) {
    if (++steps == 60) {  // start the fall again before they settle
      state.PauseTiming();
      for (std::size_t i = 0; i < table.bodies.size(); ++i) {
        Transform& t = table.bodies[i]->GetTransform();
        t.SetPosition({t.Position().x, 2.7f, t.Position().z});
        table.bodies[i]->SetVelocity({static_cast<float>(i % 3) - 1.0f, 0.0f, 0.0f});
      }
      steps = 0;
      state.ResumeTiming();
    }
    table.scene.Physics().Simulate(kStep);
  }
}
BENCHMARK(BM_StepWith52CardsBouncingOnTheTable)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
