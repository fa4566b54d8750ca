// A small CPU particle system: the embers of the burn celebration and the
// sparkles of the glint and shine layers. Emits at a rate and in timed bursts,
// each particle living a random lifetime, starting at a random speed inside a
// cone, with its size and colour following curves over its life. Simulated in
// game time in Update (time scale 0 freezes it); the renderer draws the
// Particles() list as camera-facing quads of the sprite, in SortingLayer()
// ("FX") at SortingOrder(), blended additively when Additive().
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SimulationSpace {
  Local,  // particles move with the system's object
  World,  // particles stay where they were emitted when the object moves
};

// A value picked uniformly between min and max for each particle.
struct FloatRange {
  float min = 0.0f;
  float max = 0.0f;
};

// Piecewise linear over a particle's life (t from 0 at birth to 1 at death);
// empty means constant 1.
struct FloatCurve {
  struct Key {
    float t;
    float value;
  };
  std::vector<Key> keys;
  float Evaluate(float t) const;
};

struct ColorGradient {
  struct Key {
    float t;
    glm::vec4 color;
  };
  std::vector<Key> keys;
  glm::vec4 Evaluate(float t) const;
};

struct ParticleBurst {
  float time = 0.0f;  // seconds after Play (within each loop)
  int count = 0;
};

struct ParticleSettings {
  // One cycle of emission; a looping system starts it again.
  float duration = 1.0f;
  bool looping = true;
  bool playOnEnable = true;
  int maxParticles = 200;

  FloatRange startLifetime{1.0f, 1.0f};
  FloatRange startSpeed{1.0f, 1.0f};
  FloatRange startSize{0.1f, 0.1f};
  glm::vec4 startColor{1.0f};
  // Particles per second while the system plays, and timed bursts.
  float rateOverTime = 10.0f;
  std::vector<ParticleBurst> bursts;

  // Emission direction in the object's local space, and the cone around it
  // (half angle in degrees; 0 = a straight jet, 180 = every direction).
  glm::vec3 direction{0.0f, 1.0f, 0.0f};
  float spreadAngle = 25.0f;
  // Particles start anywhere inside this radius around the object.
  float emitRadius = 0.0f;
  // Constant acceleration (world units per second squared) and the fraction of
  // speed lost per second.
  glm::vec3 acceleration{0.0f};
  float drag = 0.0f;

  FloatCurve sizeOverLife;
  ColorGradient colorOverLife;  // multiplies startColor

  SimulationSpace space = SimulationSpace::Local;
  bool additive = false;
  SpritePtr sprite;
  std::string sortingLayer = "FX";
  int sortingOrder = 0;
};

class ParticleSystem : public Component {
 public:
  // One living particle as the renderer draws it.
  struct Particle {
    glm::vec3 position;  // world space, whatever the simulation space
    float size;          // world units, edge of the quad
    glm::vec4 color;
    float age;
    float lifetime;
  };

  ParticleSystem() : ParticleSystem(ParticleSettings{}) {}
  explicit ParticleSystem(ParticleSettings settings);

  const ParticleSettings& Settings() const { return settings_; }
  // Takes effect for particles born from now on.
  void SetSettings(ParticleSettings settings) {
    settings_ = std::move(settings);
    if (settings_.sprite) settings_.sprite->Prefetch();
  }

  // Starts (or restarts) emission from the beginning of the cycle.
  void Play();
  // Ends emission; living particles live on unless clear is asked.
  void Stop(bool clear = false);
  void Clear();
  // Emits count particles now.
  void Emit(int count);
  // Advances by seconds of game time (Update does this every frame).
  void Simulate(float seconds);

  bool IsEmitting() const { return emitting_; }
  // Emitting, or some particle is still alive.
  bool IsAlive() const { return emitting_ || !live_.empty(); }
  std::size_t ParticleCount() const { return live_.size(); }
  // Seconds into the current cycle.
  float Time() const { return cycleTime_; }

  // The draw data, refreshed after each simulation step.
  const std::vector<Particle>& Particles() const { return drawn_; }
  const SpritePtr& GetSprite() const { return settings_.sprite; }
  const std::string& SortingLayer() const { return settings_.sortingLayer; }
  int SortingOrder() const { return settings_.sortingOrder; }
  bool Additive() const { return settings_.additive; }

  // Every active system of a scene, for the renderer.
  static std::vector<ParticleSystem*> ActiveIn(const class Scene& scene);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Live {
    glm::vec3 position;  // in the simulation space
    glm::vec3 velocity;
    float age;
    float lifetime;
    float startSize;
    glm::vec4 startColor;
  };

  void Spawn(const glm::mat4& localToWorld, float age);
  void Refresh();

  ParticleSettings settings_;
  std::vector<Live> live_;
  std::vector<Particle> drawn_;
  Random random_;
  bool emitting_ = false;
  float cycleTime_ = 0.0f;
  float emitDebt_ = 0.0f;
  std::size_t nextBurst_ = 0;
};

}  // namespace engine
