// The particle system on fixed steps: bursts and rates, lifetimes, the cone of
// directions, curves over life, simulation space, and the scene's time scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleSystem.h"

using namespace engine;

namespace {

constexpr float kStep = 0.125f;  // exact in binary, so ages add up exactly

// The scene owns the objects, so the references returned by System stay usable for the length of a
// test. Calling it again makes a second, independent system.
struct ParticleFixture : ::testing::Test {
  Scene scene;
  ParticleSystem& System(ParticleSettings settings) {
    return scene.CreateObject("Embers").AddComponent<ParticleSystem>(std::move(settings));
  }
  // One burst at time 0, no steady rate and no loop, with equal ends to the lifetime range so that
  // nothing about the ageing is random.
  static ParticleSettings Burst(int count, float lifetime) {
    ParticleSettings s;
    s.duration = 1.0f;
    s.looping = false;
    s.rateOverTime = 0.0f;
    s.bursts = {{0.0f, count}};
    s.startLifetime = {lifetime, lifetime};
    return s;
  }
};

TEST_F(ParticleFixture, BurstEmitsItsCountOnceAndEachParticleLivesItsLifetime) {
  ParticleSystem& system = System(Burst(12, 0.5f));
  EXPECT_TRUE(system.IsEmitting()) << "plays when enabled";
  system.Simulate(kStep);
  EXPECT_EQ(system.ParticleCount(), 12u);
  system.Simulate(kStep * 2);  // 0.375 s
  EXPECT_EQ(system.ParticleCount(), 12u) << "no second burst";
  system.Simulate(kStep);  // 0.5 s: ages 0.375 -> 0.5 ends them
  EXPECT_EQ(system.ParticleCount(), 0u);
  EXPECT_TRUE(system.IsAlive()) << "still within its duration";
  // Four more steps bring the total from 0.5 to 1.0 seconds, the full duration. With no particles
  // left and emission over, the system is no longer alive.
  system.Simulate(kStep * 4);
  EXPECT_FALSE(system.IsEmitting());
  EXPECT_FALSE(system.IsAlive());
}

struct RateCase {
  float rate;
  bool looping;
  float seconds;
  std::size_t expected;
};

class ParticleRate : public ParticleFixture, public ::testing::WithParamInterface<RateCase> {};

TEST_P(ParticleRate, RateEmitsThatManyPerSecondOfItsCycles) {
  const RateCase c = GetParam();
  ParticleSettings s;
  s.duration = 1.0f;
  s.looping = c.looping;
  s.rateOverTime = c.rate;
  // Longer than the longest run of 2 seconds, so no particle dies and the count equals the number
  // emitted.
  s.startLifetime = {10.0f, 10.0f};
  ParticleSystem& system = System(s);
  // The cast cuts off fractions, so the seconds in the cases must be multiples of 0.125; 0.5 gives
  // 4 steps.
  const int steps = static_cast<int>(c.seconds / kStep);
  for (int i = 0; i < steps; ++i) system.Simulate(kStep);
  EXPECT_EQ(system.ParticleCount(), c.expected);
}

// The same rate over 2 seconds gives 20 without looping, because emission stops after the 1 second
// cycle, and 40 with it. The rate of 3 does not divide evenly into the steps, so fractions have to
// carry over.
INSTANTIATE_TEST_SUITE_P(Rates, ParticleRate,
                         ::testing::Values(RateCase{20.0f, false, 1.0f, 20u}, RateCase{20.0f, false, 2.0f, 20u},
                                           RateCase{20.0f, true, 2.0f, 40u}, RateCase{8.0f, true, 0.5f, 4u},
                                           RateCase{3.0f, false, 1.0f, 3u}));

TEST_F(ParticleFixture, OneLongStepEmitsTheSameAsManyShortOnes) {
  ParticleSettings s;
  s.duration = 1.0f;
  s.looping = true;
  s.rateOverTime = 10.0f;
  s.bursts = {{0.0f, 5}, {0.5f, 3}};
  s.startLifetime = {10.0f, 10.0f};
  ParticleSystem& once = System(s);
  ParticleSystem& often = System(s);
  once.Simulate(3.0f);
  for (int i = 0; i < 24; ++i) often.Simulate(kStep);
  // Three cycles of 10 by rate plus bursts of 5 and 3 make 54. The burst that would open a fourth
  // cycle at exactly 3 seconds must not be included.
  EXPECT_EQ(once.ParticleCount(), 3u * (10u + 5u + 3u));
  EXPECT_EQ(often.ParticleCount(), once.ParticleCount());
}

TEST_F(ParticleFixture, LifetimesAndSizesStayWithinTheirRanges) {
  ParticleSettings s = Burst(200, 1.0f);
  s.startLifetime = {0.25f, 0.75f};
  s.startSize = {0.1f, 0.3f};
  // Raised above the burst of 200 so that the cap cannot cut the sample short.
  s.maxParticles = 500;
  ParticleSystem& system = System(s);
  system.Simulate(kStep);
  ASSERT_EQ(system.ParticleCount(), 200u);
  // Start values outside the range on the far side, so the first particle replaces both.
  float shortest = 10.0f, longest = 0.0f;
  for (const auto& p : system.Particles()) {
    shortest = std::min(shortest, p.lifetime);
    longest = std::max(longest, p.lifetime);
    EXPECT_GE(p.size, 0.1f);
    EXPECT_LE(p.size, 0.3f);
  }
  EXPECT_GE(shortest, 0.25f);
  EXPECT_LE(longest, 0.75f);
  // The lowest and highest tenths of a second each make up a fifth of the range, so 200 evenly
  // spread values are all but certain to reach both.
  EXPECT_LT(shortest, 0.35f) << "spread over the range";
  EXPECT_GT(longest, 0.65f);
  system.Simulate(0.75f);
  EXPECT_EQ(system.ParticleCount(), 0u);
}

TEST_F(ParticleFixture, MaxParticlesCapsTheCount) {
  ParticleSettings s = Burst(50, 1.0f);
  s.maxParticles = 20;
  ParticleSystem& system = System(s);
  system.Simulate(kStep);
  EXPECT_EQ(system.ParticleCount(), 20u);
}

TEST_F(ParticleFixture, DirectionsStayInsideTheSpreadCone) {
  ParticleSettings s = Burst(300, 2.0f);
  s.maxParticles = 300;
  s.direction = {0.0f, 1.0f, 0.0f};
  s.spreadAngle = 30.0f;
  s.startSpeed = {2.0f, 2.0f};
  ParticleSystem& system = System(s);
  system.Simulate(kStep);
  system.Simulate(0.375f);
  float widest = 0.0f;
  for (const auto& p : system.Particles()) {
    // The system sits at the origin, so a particle's distance from there is the path it has
    // travelled.
    const float distance = glm::length(p.position);
    ASSERT_NEAR(distance, 1.0f, 1e-4f);  // 2 units/s for 0.5 s
    // Rounding can push the ratio slightly past 1, where acos gives NaN, hence the clamp.
    widest = std::max(widest, glm::degrees(std::acos(std::clamp(p.position.y / distance, -1.0f, 1.0f))));
  }
  EXPECT_LE(widest, 30.0f + 1e-3f);
  // Guards against directions that bunch around the axis, which the upper limit alone would
  // accept.
  EXPECT_GT(widest, 25.0f);
}

TEST_F(ParticleFixture, SizeAndColourFollowTheirCurvesOverLife) {
  ParticleSettings s = Burst(1, 1.0f);
  s.startSize = {0.2f, 0.2f};
  s.startColor = {1.0f, 0.5f, 0.0f, 1.0f};
  s.sizeOverLife.keys = {{0.0f, 1.0f}, {1.0f, 0.0f}};
  s.colorOverLife.keys = {{0.0f, glm::vec4(1.0f)}, {0.5f, glm::vec4(1.0f, 1.0f, 1.0f, 0.5f)}, {1.0f, glm::vec4(0.0f)}};
  ParticleSystem& system = System(s);
  system.Simulate(0.25f);  // born at 0: age 0.25
  ASSERT_EQ(system.Particles().size(), 1u);
  // At a quarter of its life the size is 0.2 * 0.75 = 0.15. Alpha is halfway from 1 to 0.5, so
  // 0.75, and green is the start colour's 0.5 times 1.
  EXPECT_NEAR(system.Particles()[0].size, 0.15f, 1e-6f);
  EXPECT_NEAR(system.Particles()[0].color.a, 0.75f, 1e-6f);
  EXPECT_NEAR(system.Particles()[0].color.g, 0.5f, 1e-6f);
  system.Simulate(0.5f);  // age 0.75
  // At three quarters the size is 0.2 * 0.25 = 0.05. Colour is now between the second and third
  // keys: alpha 0.25 and red 0.5.
  EXPECT_NEAR(system.Particles()[0].size, 0.05f, 1e-6f);
  EXPECT_NEAR(system.Particles()[0].color.a, 0.25f, 1e-6f);
  EXPECT_NEAR(system.Particles()[0].color.r, 0.5f, 1e-6f);
}

TEST_F(ParticleFixture, LocalParticlesFollowTheObjectAndWorldOnesStayBehind) {
  ParticleSettings s = Burst(1, 5.0f);
  s.startSpeed = {0.0f, 0.0f};
  s.space = SimulationSpace::Local;
  ParticleSystem& local = System(s);
  // System takes its settings by value, so changing the space here does not reach the local system
  // made above.
  s.space = SimulationSpace::World;
  ParticleSystem& world = System(s);
  local.Simulate(kStep);
  world.Simulate(kStep);
  local.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
  world.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
  local.Simulate(kStep);
  world.Simulate(kStep);
  // Positions are reported in world coordinates in both modes, so the local particle shows the
  // object's move and the world one stays at the origin.
  EXPECT_EQ(local.Particles()[0].position, glm::vec3(3.0f, 0.0f, 0.0f));
  EXPECT_EQ(world.Particles()[0].position, glm::vec3(0.0f));
}

TEST_F(ParticleFixture, SceneTimeScaleZeroFreezesParticlesAndSwitchingOffClearsThem) {
  ParticleSystem& system = System(Burst(5, 0.5f));
  scene.Tick(kStep);
  ASSERT_EQ(system.ParticleCount(), 5u);
  scene.GetTime().SetTimeScale(0.0f);
  // Ten steps would be 1.25 seconds at normal speed, well past the lifetime of 0.5, so surviving
  // shows that the ageing stopped.
  for (int i = 0; i < 10; ++i) scene.Tick(kStep);
  EXPECT_EQ(system.ParticleCount(), 5u);
  scene.GetTime().SetTimeScale(1.0f);
  for (int i = 0; i < 4; ++i) scene.Tick(kStep);
  EXPECT_EQ(system.ParticleCount(), 0u);

  // Starts the cycle over, so the burst at time 0 fires a second time.
  system.Play();
  scene.Tick(kStep);
  EXPECT_EQ(system.ParticleCount(), 5u);
  // Switching the object off clears its particles at once, without waiting for a tick, and takes
  // the system out of the scene's active list.
  system.Owner().SetActive(false);
  EXPECT_EQ(system.ParticleCount(), 0u);
  EXPECT_TRUE(ParticleSystem::ActiveIn(scene).empty());
  system.Owner().SetActive(true);  // borrowed again from its pool: plays afresh
  scene.Tick(kStep);
  EXPECT_EQ(system.ParticleCount(), 5u);
  EXPECT_EQ(ParticleSystem::ActiveIn(scene).size(), 1u);
}

TEST_F(ParticleFixture, StopEndsEmissionAndLetsParticlesLiveOnUnlessCleared) {
  ParticleSettings s;
  s.rateOverTime = 8.0f;
  s.startLifetime = {1.0f, 1.0f};
  ParticleSystem& system = System(s);
  system.Simulate(0.5f);
  ASSERT_EQ(system.ParticleCount(), 4u);
  system.Stop();
  system.Simulate(0.5f);
  // The same 4 as before: nothing new was emitted, and those already out have not yet reached
  // their lifetime of 1 second.
  EXPECT_EQ(system.ParticleCount(), 4u);
  EXPECT_TRUE(system.IsAlive());
  // With true the particles go as well, so the system stops being alive immediately.
  system.Stop(true);
  EXPECT_EQ(system.ParticleCount(), 0u);
  EXPECT_FALSE(system.IsAlive());
  EXPECT_EQ(system.SortingLayer(), "FX");
}

}  // namespace
