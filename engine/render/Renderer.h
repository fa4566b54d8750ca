// Draws a scene each frame: every enabled camera in order of depth (its sky or
// background, then its sprites and particle systems), then the screen overlays
// (UI canvases). Sprites and particle systems sort by drawing layer, then drawing
// order, then distance (farther first), never by the depth buffer. Registered with the scene at FrameStage::Render; needs a
// current GL context (the Window's) for its whole life.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Scene.h"

namespace engine {

class Camera;
class ParticleSystem;
class SpriteBatch;
class SpriteRenderer;
class SkyPass;

struct RenderStats {
  int drawCalls = 0;
  int quads = 0;
  int spritesDrawn = 0;
};

class Renderer final : public FrameSystem {
 public:
  explicit Renderer(Scene& scene);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void Step(Time& time) override;
  // Draws one frame into the current framebuffer now.
  void Render();
  // False: a frame lays out the overlays and uploads changed pictures, as
  // every frame does, but draws nothing (headless soaks, where drawing costs
  // most of the time and no one looks).
  void SetDrawing(bool drawing) { drawing_ = drawing; }
  // Figures of the last frame drawn.
  const RenderStats& Stats() const { return stats_; }

 private:
  struct Item {
    SpriteRenderer* renderer;
    ParticleSystem* particles;
    int layer;
    int order;
    float distance;
    int index;
  };
  void DrawCamera(Camera& camera, const std::vector<SpriteRenderer*>& sprites);
  void DrawParticles(const ParticleSystem& system, glm::vec3 right, glm::vec3 up);

  Scene& scene_;
  std::unique_ptr<SpriteBatch> batch_;
  std::unique_ptr<SkyPass> sky_;
  std::vector<Item> items_;
  std::vector<ParticleSystem*> particles_;
  RenderStats stats_;
  bool drawing_ = true;
};

}  // namespace engine
