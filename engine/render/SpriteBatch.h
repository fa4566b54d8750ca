// Collects textured quads for one pass (a camera's world sprites or the screen
// canvases) and draws them in submission order with as few draw calls as it can:
// up to eight textures share one draw, so atlas pages, text pages and plain
// white never break a batch. Owned by the Renderer; needs a current GL context.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Texture;
class Sprite;

// Per-quad shading: the dissolve effect with its progress (1 whole, 0 gone), or
// additive blending (glows, particles), all within one batch.
struct QuadEffect {
  float dissolve = 0.0f;  // 1 for the dissolve shader
  float progress = 1.0f;
  bool additive = false;
};

class SpriteBatch {
 public:
  static constexpr int kTextureSlots = 8;

  SpriteBatch();
  ~SpriteBatch();
  SpriteBatch(const SpriteBatch&) = delete;
  SpriteBatch& operator=(const SpriteBatch&) = delete;

  void Begin(const glm::mat4& viewProjection);
  // Corners bottom-left, bottom-right, top-right, top-left; uv (u0, v0) for the
  // bottom-left and (u1, v1) for the top-right; local is the quad's own coordinates
  // for the dissolve noise.
  void AddQuad(const glm::vec3 corners[4], glm::vec4 uv, glm::vec4 color, Texture& texture,
               QuadEffect effect = {}, glm::vec4 local = {0.0f, 0.0f, 1.0f, 1.0f});
  // Pixels outside this screen rectangle (x0, y0, x1, y1) are not drawn, until changed.
  void SetClipRect(glm::vec4 rect) { clip_ = rect; }
  void ClearClipRect();
  // Draws everything added since Begin.
  void End();

  // A quad of a transform's local rectangle [low, high] with sprite texture coordinates.
  void AddLocalRect(const glm::mat4& localToWorld, glm::vec2 low, glm::vec2 high, glm::vec4 uv, glm::vec4 color,
                    Texture& texture, QuadEffect effect = {});
  // Nine-slice: the sprite's borders keep their size (borders given in local units).
  void AddSlicedRect(const glm::mat4& localToWorld, glm::vec2 low, glm::vec2 high, const Sprite& sprite,
                     glm::vec4 borderLocal, glm::vec4 color, QuadEffect effect = {});
  // The sprite repeated over [low, high], tiles of tileSize from the bottom left.
  void AddTiledRect(const glm::mat4& localToWorld, glm::vec2 low, glm::vec2 high, const Sprite& sprite,
                    glm::vec2 tileSize, glm::vec4 color, QuadEffect effect = {});

  int DrawCalls() const { return drawCalls_; }
  int Quads() const { return quads_; }
  void ResetStats() { drawCalls_ = 0; quads_ = 0; }

 private:
  struct Vertex {
    float x, y, z;
    float u, v;
    std::uint8_t r, g, b, a;
    float lx, ly;
    float slot;
    float dissolve, progress;
    float cx0, cy0, cx1, cy1;
  };
  void Flush();
  int SlotFor(Texture& texture);
  float TexelsPerPixel(const glm::vec3 corners[4], glm::vec4 uv, const Texture& texture) const;

  unsigned program_ = 0;
  unsigned vao_ = 0;
  unsigned vbo_ = 0;
  unsigned ibo_ = 0;
  int viewProjLocation_ = -1;
  glm::vec2 viewportSize_{1.0f, 1.0f};
  std::size_t iboQuads_ = 0;
  std::size_t vboBytes_ = 0;
  glm::mat4 viewProjection_{1.0f};
  glm::vec4 clip_;
  std::vector<Vertex> vertices_;
  Texture* slots_[kTextureSlots] = {};
  int slotCount_ = 0;
  int drawCalls_ = 0;
  int quads_ = 0;
};

}  // namespace engine
