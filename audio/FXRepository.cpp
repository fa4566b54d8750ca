#include "audio/FXRepository.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "game/LayerName.h"

namespace klondike {

FXRepository* FXRepository::instance_ = nullptr;

Prefab FXRepository::DefaultEmberFX() {
  auto sprite = engine::SpriteLibrary::Load("Sprites/FX/ember", {.pixelsPerUnit = 128.0f});
  return {"EmberFX", [sprite](engine::GameObject& copy) {
            copy.AddComponent<engine::ParticleSystem>(engine::ParticleSettings{
                .duration = 1.0f,
                .looping = true,
                .maxParticles = 30,
                .startLifetime = {0.8f, 1.5f},
                .startSpeed = {0.6f, 1.6f},
                .startSize = {0.1f, 0.26f},
                .startColor = {1.0f, 0.8f, 0.35f, 1.0f},
                .rateOverTime = 10.0f,
                .direction = {0.0f, 1.0f, 0.0f},
                .spreadAngle = 40.0f,
                .emitRadius = 1.1f,
                .acceleration = {0.0f, 1.0f, 0.0f},
                .drag = 0.4f,
                .sizeOverLife = {{{0.0f, 1.0f}, {1.0f, 0.25f}}},
                .colorOverLife = {{{0.0f, glm::vec4(1.0f)},
                                   {0.5f, glm::vec4(1.0f, 0.6f, 0.3f, 0.9f)},
                                   {1.0f, glm::vec4(0.6f, 0.15f, 0.1f, 0.0f)}}},
                .space = engine::SimulationSpace::World,
                .sprite = sprite,
                .sortingLayer = LayerName::FX,
            });
          }};
}

FXRepository::~FXRepository() {
  if (instance_ == this) instance_ = nullptr;
}

void FXRepository::Awake() {
  if (instance_ && instance_ != this) engine::Log::Warning("A second effect repository takes over from the first");
  emberResourcePool_ = ResourcePool::Create(GetTransform(), emberFX_, EMBER_POOL_SIZE);
  instance_ = this;
}

void FXRepository::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

}  // namespace klondike
