#include "engine/render/SpriteBatch.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/GlProgram.h"

namespace engine {

namespace {

const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_local;
layout(location = 4) in float a_slot;
layout(location = 5) in vec2 a_effect;
layout(location = 6) in vec4 a_clip;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_local;
flat out int v_slot;
flat out vec2 v_effect;
flat out vec4 v_clip;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_local = a_local;
  v_slot = int(a_slot + 0.5);
  v_effect = a_effect;
  v_clip = a_clip;
  gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D u_texture0;
uniform sampler2D u_texture1;
uniform sampler2D u_texture2;
uniform sampler2D u_texture3;
uniform sampler2D u_texture4;
uniform sampler2D u_texture5;
uniform sampler2D u_texture6;
uniform sampler2D u_texture7;
in vec2 v_uv;
in vec4 v_color;
in vec2 v_local;
flat in int v_slot;
flat in vec2 v_effect;
flat in vec4 v_clip;
out vec4 fragColor;

vec4 Sample(int slot, vec2 uv) {
  if (slot == 0) return texture(u_texture0, uv);
  if (slot == 1) return texture(u_texture1, uv);
  if (slot == 2) return texture(u_texture2, uv);
  if (slot == 3) return texture(u_texture3, uv);
  if (slot == 4) return texture(u_texture4, uv);
  if (slot == 5) return texture(u_texture5, uv);
  if (slot == 6) return texture(u_texture6, uv);
  return texture(u_texture7, uv);
}

float Hash(vec2 p) {
  p = fract(p * vec2(123.34, 456.21));
  p += dot(p, p + 45.32);
  return fract(p.x * p.y);
}

float ValueNoise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  vec2 u = f * f * (3.0 - 2.0 * f);
  float a = Hash(i);
  float b = Hash(i + vec2(1.0, 0.0));
  float c = Hash(i + vec2(0.0, 1.0));
  float d = Hash(i + vec2(1.0, 1.0));
  return mix(mix(a, b, u.x), mix(c, d, u.x), u.y);
}

void main() {
  if (gl_FragCoord.x < v_clip.x || gl_FragCoord.y < v_clip.y || gl_FragCoord.x > v_clip.z ||
      gl_FragCoord.y > v_clip.w) {
    discard;
  }
  vec4 color = Sample(v_slot, v_uv) * v_color;
  if (v_effect.x > 0.5 && v_effect.x < 1.5) {
    // Burn away where the noise rises above the progress; a glowing rim just inside.
    float n = 0.6 * ValueNoise(v_local * 4.0) + 0.3 * ValueNoise(v_local * 9.0) + 0.1 * ValueNoise(v_local * 19.0);
    n = clamp(n, 0.0, 0.999);
    float progress = v_effect.y;
    if (n >= progress) discard;
    float rim = 0.08 * clamp((1.0 - progress) * 8.0, 0.0, 1.0);
    if (n > progress - rim) color.rgb = mix(color.rgb, vec3(1.0, 0.45, 0.08), 0.85);
  }
  if (color.a <= 0.002) discard;
  // Premultiplied output: one blend mode serves normal and additive quads (alpha 0 adds).
  fragColor = vec4(color.rgb * color.a, v_effect.x > 1.5 ? 0.0 : color.a);
}
)";

constexpr float kNoClip = 1.0e9f;

}  // namespace

SpriteBatch::SpriteBatch() : clip_(-kNoClip, -kNoClip, kNoClip, kNoClip) {
  program_ = detail::CompileProgram(kVertexShader, kFragmentShader, "sprite");
  assert(program_ && "the sprite shader must compile");
  glUseProgram(program_);
  viewProjLocation_ = glGetUniformLocation(program_, "u_viewProjection");
  for (int i = 0; i < kTextureSlots; ++i) {
    std::string name = "u_texture" + std::to_string(i);
    glUniform1i(glGetUniformLocation(program_, name.c_str()), i);
  }
  GLuint vao = 0, vbo = 0, ibo = 0;
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &vbo);
  glGenBuffers(1, &ibo);
  vao_ = vao;
  vbo_ = vbo;
  ibo_ = ibo;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  const GLsizei stride = sizeof(Vertex);
  auto offset = [](std::size_t bytes) { return reinterpret_cast<const void*>(bytes); };
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, offset(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, offset(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, offset(offsetof(Vertex, r)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, offset(offsetof(Vertex, lx)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, offset(offsetof(Vertex, slot)));
  glEnableVertexAttribArray(5);
  glVertexAttribPointer(5, 2, GL_FLOAT, GL_FALSE, stride, offset(offsetof(Vertex, dissolve)));
  glEnableVertexAttribArray(6);
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride, offset(offsetof(Vertex, cx0)));
  glBindVertexArray(0);
  vertices_.reserve(4 * 1024);
}

SpriteBatch::~SpriteBatch() {
  GLuint vao = vao_, vbo = vbo_, ibo = ibo_;
  glDeleteVertexArrays(1, &vao);
  glDeleteBuffers(1, &vbo);
  glDeleteBuffers(1, &ibo);
  glDeleteProgram(program_);
}

void SpriteBatch::Begin(const glm::mat4& viewProjection) {
  viewProjection_ = viewProjection;
  GLint viewport[4] = {0, 0, 1, 1};
  glGetIntegerv(GL_VIEWPORT, viewport);
  viewportSize_ = {float(viewport[2]), float(viewport[3])};
  vertices_.clear();
  slotCount_ = 0;
  ClearClipRect();
}

void SpriteBatch::ClearClipRect() { clip_ = {-kNoClip, -kNoClip, kNoClip, kNoClip}; }

int SpriteBatch::SlotFor(Texture& texture) {
  for (int i = 0; i < slotCount_; ++i) {
    if (slots_[i] == &texture) return i;
  }
  if (slotCount_ == kTextureSlots) Flush();
  slots_[slotCount_] = &texture;
  return slotCount_++;
}

// The GPU's measure for the level it samples: the larger of the texel steps for one pixel
// across and one pixel up, taken at each corner of the quad (as a parallelogram of its two
// edges there); the finest corner counts. Infinite when the quad is edge-on or behind.
float SpriteBatch::TexelsPerPixel(const glm::vec3 corners[4], glm::vec4 uv, const Texture& texture) const {
  glm::vec2 screen[4];
  for (int i = 0; i < 4; ++i) {
    const glm::vec4 clip = viewProjection_ * glm::vec4(corners[i], 1.0f);
    if (clip.w <= 0.0f) return std::numeric_limits<float>::infinity();
    screen[i] = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * viewportSize_;
  }
  const glm::vec2 size(float(texture.Width()), float(texture.Height()));
  const glm::vec2 texels[4] = {glm::vec2(uv.x, uv.y) * size, glm::vec2(uv.z, uv.y) * size,
                               glm::vec2(uv.z, uv.w) * size, glm::vec2(uv.x, uv.w) * size};
  float finest = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 4; ++i) {
    const int next = (i + 1) % 4, previous = (i + 3) % 4;
    const glm::mat2 pixels(screen[next] - screen[i], screen[previous] - screen[i]);
    if (std::abs(glm::determinant(pixels)) < 1e-3f) continue;
    const glm::mat2 steps = glm::mat2(texels[next] - texels[i], texels[previous] - texels[i]) * glm::inverse(pixels);
    finest = std::min(finest, std::max(glm::length(steps[0]), glm::length(steps[1])));
  }
  return finest;
}

void SpriteBatch::AddQuad(const glm::vec3 corners[4], glm::vec4 uv, glm::vec4 color, Texture& texture,
                          QuadEffect effect, glm::vec4 local) {
  if (texture.LevelsLeftOut() > 0) texture.NoteTexelsPerPixel(TexelsPerPixel(corners, uv, texture));
  const float slot = float(SlotFor(texture));
  auto toByte = [](float c) { return std::uint8_t(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
  const std::uint8_t r = toByte(color.r), g = toByte(color.g), b = toByte(color.b), a = toByte(color.a);
  const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
  const glm::vec2 locals[4] = {{local.x, local.y}, {local.z, local.y}, {local.z, local.w}, {local.x, local.w}};
  for (int i = 0; i < 4; ++i) {
    vertices_.push_back(Vertex{corners[i].x, corners[i].y, corners[i].z, uvs[i].x, uvs[i].y, r, g, b, a,
                               locals[i].x, locals[i].y, slot, effect.additive ? 2.0f : effect.dissolve, effect.progress, clip_.x, clip_.y,
                               clip_.z, clip_.w});
  }
  ++quads_;
}

void SpriteBatch::AddLocalRect(const glm::mat4& m, glm::vec2 low, glm::vec2 high, glm::vec4 uv, glm::vec4 color,
                               Texture& texture, QuadEffect effect) {
  glm::vec3 corners[4] = {
      glm::vec3(m * glm::vec4(low.x, low.y, 0.0f, 1.0f)), glm::vec3(m * glm::vec4(high.x, low.y, 0.0f, 1.0f)),
      glm::vec3(m * glm::vec4(high.x, high.y, 0.0f, 1.0f)), glm::vec3(m * glm::vec4(low.x, high.y, 0.0f, 1.0f))};
  AddQuad(corners, uv, color, texture, effect, {low.x, low.y, high.x, high.y});
}

void SpriteBatch::AddSlicedRect(const glm::mat4& m, glm::vec2 low, glm::vec2 high, const Sprite& sprite,
                                glm::vec4 border, glm::vec4 color, QuadEffect effect) {
  const glm::vec4 uv = sprite.UvRect();
  const glm::vec2 pixels = sprite.PixelSize();
  const glm::vec4 borderPixels = sprite.Border();
  // Borders wider than the rectangle shrink together so they still meet.
  glm::vec2 size = high - low;
  float fitX = border.x + border.z > size.x && border.x + border.z > 0 ? size.x / (border.x + border.z) : 1.0f;
  float fitY = border.y + border.w > size.y && border.y + border.w > 0 ? size.y / (border.y + border.w) : 1.0f;
  const float xs[4] = {low.x, low.x + border.x * fitX, high.x - border.z * fitX, high.x};
  const float ys[4] = {low.y, low.y + border.y * fitY, high.y - border.w * fitY, high.y};
  const float fu[4] = {0.0f, borderPixels.x / pixels.x, 1.0f - borderPixels.z / pixels.x, 1.0f};
  const float fv[4] = {0.0f, borderPixels.y / pixels.y, 1.0f - borderPixels.w / pixels.y, 1.0f};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
      glm::vec4 cell{glm::mix(uv.x, uv.z, fu[col]), glm::mix(uv.y, uv.w, fv[row]), glm::mix(uv.x, uv.z, fu[col + 1]),
                     glm::mix(uv.y, uv.w, fv[row + 1])};
      AddLocalRect(m, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, cell, color, *sprite.GetTexture(), effect);
    }
  }
}

void SpriteBatch::AddTiledRect(const glm::mat4& m, glm::vec2 low, glm::vec2 high, const Sprite& sprite,
                               glm::vec2 tileSize, glm::vec4 color, QuadEffect effect) {
  if (tileSize.x <= 0.0f || tileSize.y <= 0.0f) return;
  const glm::vec4 uv = sprite.UvRect();
  // A runaway size must not flood the frame; beyond this the tiles grow.
  constexpr float kMaxTilesPerAxis = 64.0f;
  tileSize.x = std::max(tileSize.x, (high.x - low.x) / kMaxTilesPerAxis);
  tileSize.y = std::max(tileSize.y, (high.y - low.y) / kMaxTilesPerAxis);
  for (float y = low.y; y < high.y - 1e-6f; y += tileSize.y) {
    float y1 = std::min(y + tileSize.y, high.y);
    float fy = (y1 - y) / tileSize.y;
    for (float x = low.x; x < high.x - 1e-6f; x += tileSize.x) {
      float x1 = std::min(x + tileSize.x, high.x);
      float fx = (x1 - x) / tileSize.x;
      glm::vec4 cell{uv.x, uv.y, glm::mix(uv.x, uv.z, fx), glm::mix(uv.y, uv.w, fy)};
      AddLocalRect(m, {x, y}, {x1, y1}, cell, color, *sprite.GetTexture(), effect);
    }
  }
}

void SpriteBatch::End() { Flush(); }

void SpriteBatch::Flush() {
  if (vertices_.empty()) {
    slotCount_ = 0;
    return;
  }
  const std::size_t quadCount = vertices_.size() / 4;
  glUseProgram(program_);
  glBindVertexArray(vao_);
  if (quadCount > iboQuads_) {
    std::size_t capacity = std::max<std::size_t>(1024, quadCount * 2);
    std::vector<std::uint32_t> indices(capacity * 6);
    for (std::size_t q = 0; q < capacity; ++q) {
      std::uint32_t v = std::uint32_t(q * 4);
      std::uint32_t* i = &indices[q * 6];
      i[0] = v;
      i[1] = v + 1;
      i[2] = v + 2;
      i[3] = v + 2;
      i[4] = v + 3;
      i[5] = v;
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    iboQuads_ = capacity;
  }
  const std::size_t bytes = vertices_.size() * sizeof(Vertex);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  if (bytes > vboBytes_) {
    vboBytes_ = std::max<std::size_t>(bytes * 2, 64 * 1024);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vboBytes_), nullptr, GL_STREAM_DRAW);
  } else {
    // Orphan the old storage so the driver need not wait for the previous draw.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vboBytes_), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), vertices_.data());
  glUniformMatrix4fv(viewProjLocation_, 1, GL_FALSE, &viewProjection_[0][0]);
  for (int i = 0; i < slotCount_; ++i) {
    glActiveTexture(GL_TEXTURE0 + i);
    slots_[i]->Bind();
  }
  // Units this draw leaves free show its first texture rather than whatever an earlier draw
  // left there: the driver then sees the same kind of texture on every unit, whichever pages
  // a frame draws, and need not build its shader anew (a software driver compiles a variant
  // for each new mix, half a millisecond on the drawing thread).
  for (int i = slotCount_; i < kTextureSlots; ++i) {
    glActiveTexture(GL_TEXTURE0 + i);
    slots_[0]->Bind();
  }
  glActiveTexture(GL_TEXTURE0);
  glDrawElements(GL_TRIANGLES, GLsizei(quadCount * 6), GL_UNSIGNED_INT, nullptr);
  ++drawCalls_;
  glBindVertexArray(0);
  vertices_.clear();
  slotCount_ = 0;
}

}  // namespace engine
