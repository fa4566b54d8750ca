/*
 * Ages, moves and emits particles on the CPU and turns them into a list of world-space quads to
 * draw. Update hands the frame's time to Simulate, which advances live_, drops the dead, spawns
 * what the bursts and the rate call for, then has Refresh rebuild drawn_ from live_. Play rewinds
 * the cycle time, the fractional emission and the burst index that Simulate advances. Spawn
 * appends to live_ alone, so its callers must end with Refresh for new particles to show.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Each system has its own generator, so effects never disturb the shared one
// that replays deals; seeds follow creation order, so runs repeat exactly.
std::uint32_t NextSeed() {
  static std::uint32_t counter = 0;
  return 0x9E3779B9u * ++counter;
}

float Pick(Random& random, FloatRange range) {
  // An empty or reversed range gives min without drawing from the generator.
  return range.max > range.min ? random.Range(range.min, range.max) : range.min;
}

// Two unit vectors square to dir and to each other.
void Basis(glm::vec3 dir, glm::vec3& a, glm::vec3& b) {
  // The helper must not be parallel to dir, or the cross product would vanish and could not be
  // normalized. For dir (0, 1, 0) it is (1, 0, 0), giving a = (0, 0, 1) and b = (1, 0, 0).
  const glm::vec3 helper = std::abs(dir.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  a = glm::normalize(glm::cross(helper, dir));
  b = glm::cross(dir, a);
}

}  // namespace

float FloatCurve::Evaluate(float t) const {
  if (keys.empty()) return 1.0f;
  // Keys must be in rising t; a t outside them takes the value of the nearer end. Keys (0, 0) and
  // (1, 2) give 0.5 at t = 0.25.
  if (t <= keys.front().t) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].t) {
      const Key& a = keys[i - 1];
      const Key& b = keys[i];
      const float span = b.t - a.t;
      return span > 0.0f ? a.value + (b.value - a.value) * (t - a.t) / span : b.value;
    }
  }
  return keys.back().value;
}

glm::vec4 ColorGradient::Evaluate(float t) const {
  if (keys.empty()) return glm::vec4(1.0f);
  if (t <= keys.front().t) return keys.front().color;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].t) {
      const Key& a = keys[i - 1];
      const Key& b = keys[i];
      const float span = b.t - a.t;
      return span > 0.0f ? glm::mix(a.color, b.color, (t - a.t) / span) : b.color;
    }
  }
  return keys.back().color;
}

ParticleSystem::ParticleSystem(ParticleSettings settings) : settings_(std::move(settings)), random_(NextSeed()) {
  if (settings_.sprite) settings_.sprite->Prefetch();
}

std::vector<ParticleSystem*> ParticleSystem::ActiveIn(const Scene& scene) {
  auto systems = scene.FindComponents<ParticleSystem>();
  std::erase_if(systems, [](ParticleSystem* s) { return !s->IsActiveAndEnabled(); });
  return systems;
}

void ParticleSystem::OnEnable() {
  if (settings_.playOnEnable) Play();
}

void ParticleSystem::OnDisable() { Stop(true); }

void ParticleSystem::Update() { Simulate(GetScene().GetTime().DeltaTime()); }

void ParticleSystem::Play() {
  emitting_ = true;
  cycleTime_ = 0.0f;
  emitDebt_ = 0.0f;
  nextBurst_ = 0;
  // Simulate walks the bursts with one index and stops at the first not yet due, which works only
  // on a list sorted by time.
  std::stable_sort(settings_.bursts.begin(), settings_.bursts.end(),
                   [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() {
  live_.clear();
  drawn_.clear();
}

void ParticleSystem::Emit(int count) {
  const glm::mat4 localToWorld = GetTransform().LocalToWorldMatrix();
  for (int i = 0; i < count; ++i) Spawn(localToWorld, 0.0f);
  Refresh();
}

void ParticleSystem::Spawn(const glm::mat4& localToWorld, float age) {
  if (static_cast<int>(live_.size()) >= settings_.maxParticles) return;
  Live p{};
  // The floor keeps the division by the lifetime in Refresh finite.
  p.lifetime = std::max(Pick(random_, settings_.startLifetime), 1e-4f);
  p.startSize = Pick(random_, settings_.startSize);
  p.startColor = settings_.startColor;

  // A direction inside the cone, uniform over its cap of the sphere.
  const float len = glm::length(settings_.direction);
  const glm::vec3 axis = len > 0.0f ? settings_.direction / len : glm::vec3(0, 1, 0);
  glm::vec3 a, b;
  Basis(axis, a, b);
  const float spread = glm::radians(std::clamp(settings_.spreadAngle, 0.0f, 180.0f));
  // Equal steps of cosine cover equal areas of a sphere, so a uniform cosine spreads directions
  // evenly, where a uniform angle would crowd them round the axis. A spread of 180 gives -1 to 1,
  // the whole sphere.
  const float cosTheta = random_.Range(std::cos(spread), 1.0f);
  const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
  const float phi = random_.Range(0.0f, glm::two_pi<float>());
  const glm::vec3 dir = axis * cosTheta + (a * std::cos(phi) + b * std::sin(phi)) * sinTheta;
  const glm::vec3 velocity = dir * Pick(random_, settings_.startSpeed);

  glm::vec3 offset(0.0f);
  if (settings_.emitRadius > 0.0f) {
    do {
      offset = glm::vec3(random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f));
    } while (glm::dot(offset, offset) > 1.0f);
    offset *= settings_.emitRadius;
  }

  if (settings_.space == SimulationSpace::World) {
    // The object's scale stretches the offset but not the speed, as the velocity is only rotated.
    p.position = glm::vec3(localToWorld * glm::vec4(offset, 1.0f));
    p.velocity = GetTransform().Rotation() * velocity;
  } else {
    p.position = offset;
    p.velocity = velocity;
  }
  if (age >= p.lifetime) return;
  p.age = age;
  // Only straight motion is applied for this age; acceleration and drag start with the next step.
  p.position += p.velocity * age;
  live_.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0.0f) return;
  const Transform& transform = GetTransform();
  const glm::mat4 localToWorld = transform.LocalToWorldMatrix();

  // Ageing and motion of the living.
  const glm::vec3 acceleration = settings_.space == SimulationSpace::Local
                                     ? glm::inverse(transform.Rotation()) * settings_.acceleration
                                     : settings_.acceleration;
  // Drag as a power of time does not depend on the frame rate: 0.5 keeps half the speed after one
  // second, in one step or many.
  const float keep = settings_.drag > 0.0f ? std::pow(std::max(0.0f, 1.0f - settings_.drag), seconds) : 1.0f;
  for (Live& p : live_) {
    p.age += seconds;
    p.velocity = (p.velocity + acceleration * seconds) * keep;
    p.position += p.velocity * seconds;
  }
  std::erase_if(live_, [](const Live& p) { return p.age >= p.lifetime; });

  // Emission over this step, cycle by cycle.
  float left = seconds;
  while (emitting_ && left > 0.0f) {
    // The floor lets the loop use up time even when the duration is 0.
    const float duration = std::max(settings_.duration, 1e-4f);
    const float step = std::min(left, duration - cycleTime_);
    cycleTime_ += step;
    left -= step;
    // Each particle has already lived from the moment it was due to the end of the step.
    while (nextBurst_ < settings_.bursts.size() && settings_.bursts[nextBurst_].time <= cycleTime_) {
      // A burst at 0.3 in a step from 0.25 to 0.35 spawns particles aged 0.05, plus left, the time
      // this call still has to run after the step.
      const float age = cycleTime_ - std::max(settings_.bursts[nextBurst_].time, cycleTime_ - step) + left;
      for (int i = 0; i < settings_.bursts[nextBurst_].count; ++i) Spawn(localToWorld, age);
      ++nextBurst_;
    }
    const float debtBefore = emitDebt_;
    emitDebt_ += settings_.rateOverTime * step;
    const int due = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(due);
    for (int i = 1; i <= due; ++i) {
      // At rate 10 with no debt, a step of 0.25 makes the debt 2.5: two particles fall due, after
      // 0.1 and 0.2, so they are aged 0.15 and 0.05, and 0.5 carries over. At rate 0 nothing falls
      // due, so there is no division by it.
      const float dueAfter = (static_cast<float>(i) - debtBefore) / settings_.rateOverTime;
      Spawn(localToWorld, std::max(0.0f, step - dueAfter) + left);
    }
    if (cycleTime_ >= duration) {
      if (settings_.looping) {
        cycleTime_ = 0.0f;
        nextBurst_ = 0;
      } else {
        emitting_ = false;
      }
    }
  }
  Refresh();
}

void ParticleSystem::Refresh() {
  const glm::mat4 localToWorld = GetTransform().LocalToWorldMatrix();
  const bool local = settings_.space == SimulationSpace::Local;
  drawn_.clear();
  drawn_.reserve(live_.size());
  for (const Live& p : live_) {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    Particle out;
    out.position = local ? glm::vec3(localToWorld * glm::vec4(p.position, 1.0f)) : p.position;
    out.size = p.startSize * settings_.sizeOverLife.Evaluate(t);
    out.color = p.startColor * settings_.colorOverLife.Evaluate(t);
    out.age = p.age;
    out.lifetime = p.lifetime;
    drawn_.push_back(out);
  }
}

}  // namespace engine
