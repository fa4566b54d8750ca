#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/SkyPass.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace engine {

Renderer::Renderer(Scene& scene)
    : scene_(scene), batch_(std::make_unique<SpriteBatch>()) {
  // Pictures the scene loads before its first frame are read at the detail the screen needs.
  Texture::SetScreenHeight(Screen::Height());
}

Renderer::~Renderer() = default;

void Renderer::Step(Time&) { Render(); }

void Renderer::Render() {
  batch_->ResetStats();
  stats_ = {};
  const int width = Screen::Width();
  const int height = Screen::Height();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The sprite shader writes premultiplied colour.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glViewport(0, 0, width, height);
  Texture::SetScreenHeight(height);
  GlyphAtlas::BeginFrame();

  std::vector<ScreenOverlay*> overlays;
  for (ScreenOverlay* overlay : ScreenOverlay::Enabled()) {
    if (&overlay->OverlayScene() == &scene_) overlays.push_back(overlay);
  }
  std::stable_sort(overlays.begin(), overlays.end(),
                   [](ScreenOverlay* a, ScreenOverlay* b) { return a->OverlayOrder() < b->OverlayOrder(); });
  for (ScreenOverlay* overlay : overlays) overlay->PrepareOverlay();
  // Every picture changed this frame goes up before the first draw.
  Texture::UploadPending();
  if (!drawing_) return;

  std::vector<Camera*> cameras;
  for (Camera* camera : Camera::AllCameras()) {
    if (&camera->GetScene() == &scene_ && camera->IsActiveAndEnabled()) cameras.push_back(camera);
  }
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
  if (cameras.empty()) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  std::vector<SpriteRenderer*> sprites = scene_.FindComponents<SpriteRenderer>();
  particles_ = ParticleSystem::ActiveIn(scene_);
  for (Camera* camera : cameras) DrawCamera(*camera, sprites);

  if (!overlays.empty()) {
    glViewport(0, 0, width, height);
    batch_->Begin(glm::orthoLH_NO(0.0f, float(width), 0.0f, float(height), -100000.0f, 100000.0f));
    for (ScreenOverlay* overlay : overlays) overlay->DrawOverlay(*batch_);
    batch_->End();
  }
  stats_.drawCalls += batch_->DrawCalls();
  stats_.quads = batch_->Quads();
  // A GL error is a mistake in the renderer; say so once rather than every frame.
  static bool reported = false;
  if (GLenum error = glGetError(); error != GL_NO_ERROR && !reported) {
    reported = true;
    Log::Error("OpenGL error 0x", std::hex, error, " while drawing a frame");
  }
}

void Renderer::DrawCamera(Camera& camera, const std::vector<SpriteRenderer*>& sprites) {
  const int sw = Screen::Width();
  const int sh = Screen::Height();
  const glm::vec4 vp = camera.Viewport();
  const int x = int(float(sw) * vp.x + 0.5f);
  const int y = int(float(sh) * vp.y + 0.5f);
  const int w = camera.PixelWidth();
  const int h = camera.PixelHeight();
  glViewport(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, w, h);
  const glm::mat4 view = camera.ViewMatrix();
  const glm::mat4 projection = camera.ProjectionMatrix();
  const MaterialPtr& sky = RenderSettings::SkyMaterial();
  switch (camera.ClearMode()) {
    case CameraClear::Sky:
      if (sky) {
        glClear(GL_DEPTH_BUFFER_BIT);
        // Its program is made when a sky is first drawn: a table without one never pays for it.
        if (!sky_) sky_ = std::make_unique<SkyPass>();
        sky_->Draw(*sky, view, projection);
        ++stats_.drawCalls;
        break;
      }
      [[fallthrough]];
    case CameraClear::SolidColor: {
      glm::vec4 c = camera.BackgroundColor();
      glClearColor(c.r, c.g, c.b, c.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    case CameraClear::DepthOnly:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClear::Nothing:
      break;
  }
  glDisable(GL_SCISSOR_TEST);

  const Transform& eye = camera.GetTransform();
  const glm::vec3 eyePosition = eye.Position();
  const glm::vec3 forward = glm::normalize(eye.Rotation() * glm::vec3(0.0f, 0.0f, 1.0f));
  const bool orthographic = camera.Orthographic();
  const std::uint32_t mask = camera.CullingMask();
  items_.clear();
  int index = 0;
  for (SpriteRenderer* renderer : sprites) {
    if (!renderer->Enabled() || !renderer->GetSprite()) continue;
    const GameObject& owner = renderer->Owner();
    if (owner.Layer() >= 0 && owner.Layer() < 32 && !(mask & (1u << owner.Layer()))) continue;
    if (renderer->Color().a <= 0.0f) continue;
    if (!renderer->FacesViewer(eyePosition, forward, orthographic)) continue;
    const float distance = glm::dot(renderer->GetTransform().Position() - eyePosition, forward);
    items_.push_back(Item{renderer, nullptr, renderer->SortingLayerIndex(), renderer->SortingOrder(), distance, index++});
  }
  for (ParticleSystem* system : particles_) {
    if (system->Particles().empty()) continue;
    const GameObject& owner = system->Owner();
    if (owner.Layer() >= 0 && owner.Layer() < 32 && !(mask & (1u << owner.Layer()))) continue;
    const float distance = glm::dot(system->GetTransform().Position() - eyePosition, forward);
    items_.push_back(Item{nullptr, system, SortingLayers::IndexOf(system->SortingLayer()), system->SortingOrder(),
                          distance, index++});
  }
  const glm::vec3 right = glm::normalize(eye.Rotation() * glm::vec3(1.0f, 0.0f, 0.0f));
  const glm::vec3 up = glm::normalize(eye.Rotation() * glm::vec3(0.0f, 1.0f, 0.0f));
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.distance != b.distance) return a.distance > b.distance;
    return a.index < b.index;
  });

  batch_->Begin(projection * view);
  for (const Item& item : items_) {
    if (item.particles) {
      DrawParticles(*item.particles, right, up);
      continue;
    }
    SpriteRenderer& r = *item.renderer;
    const Sprite& sprite = *r.GetSprite();
    const glm::mat4 m = r.GetTransform().LocalToWorldMatrix();
    const glm::vec2 size = r.Size();
    const glm::vec2 low = -sprite.Pivot() * size;
    const glm::vec2 high = low + size;
    const Material& material = *r.GetMaterial();
    glm::vec4 color = r.Color() * material.GetColor("_Color", glm::vec4(1.0f));
    QuadEffect effect;
    if (material.Kind() == ShaderKind::Dissolve) {
      effect.dissolve = 1.0f;
      effect.progress = material.GetFloat("_Progress", 1.0f);
    }
    effect.additive = material.Kind() == ShaderKind::Additive;
    switch (r.DrawMode()) {
      case SpriteDrawMode::Sliced: {
        glm::vec4 border = sprite.Border() / sprite.PixelsPerUnit();
        batch_->AddSlicedRect(m, low, high, sprite, border, color, effect);
        break;
      }
      case SpriteDrawMode::Tiled:
        batch_->AddTiledRect(m, low, high, sprite, sprite.WorldSize(), color, effect);
        break;
      case SpriteDrawMode::Simple: {
        glm::vec4 uv = sprite.UvRect();
        if (r.FlipX()) std::swap(uv.x, uv.z);
        if (r.FlipY()) std::swap(uv.y, uv.w);
        batch_->AddLocalRect(m, low, high, uv, color, *sprite.GetTexture(), effect);
        break;
      }
    }
    ++stats_.spritesDrawn;
  }
  batch_->End();
}

void Renderer::DrawParticles(const ParticleSystem& system, glm::vec3 right, glm::vec3 up) {
  // Camera-facing quads of the system's sprite (plain white without one).
  SpritePtr sprite = system.GetSprite() ? system.GetSprite() : SpriteLibrary::White();
  const glm::vec4 uv = sprite->UvRect();
  QuadEffect effect;
  effect.additive = system.Additive();
  for (const ParticleSystem::Particle& p : system.Particles()) {
    const glm::vec3 dx = right * (p.size * 0.5f);
    const glm::vec3 dy = up * (p.size * 0.5f);
    const glm::vec3 corners[4] = {p.position - dx - dy, p.position + dx - dy, p.position + dx + dy, p.position - dx + dy};
    batch_->AddQuad(corners, uv, p.color, *sprite->GetTexture(), effect, {-0.5f, -0.5f, 0.5f, 0.5f});
  }
}

}  // namespace engine
