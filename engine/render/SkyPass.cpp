#include "engine/render/SkyPass.h"

#include <GLES3/gl3.h>

#include <cassert>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/GlProgram.h"

namespace engine {

namespace {

const char* kVertex = R"(#version 300 es
out vec2 v_ndc;
void main() {
  // One triangle that covers the screen.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  v_ndc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kFragment = R"(#version 300 es
precision highp float;
uniform mat4 u_inverseViewProjection;
uniform vec4 u_uvRect;
uniform float u_rotation;
uniform vec4 u_tint;
uniform float u_textured;
uniform sampler2D u_texture;
in vec2 v_ndc;
out vec4 fragColor;
const float PI = 3.14159265;
void main() {
  vec4 a = u_inverseViewProjection * vec4(v_ndc, -1.0, 1.0);
  vec4 b = u_inverseViewProjection * vec4(v_ndc, 1.0, 1.0);
  vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
  float r = radians(u_rotation);
  vec3 d = vec3(cos(r) * dir.x - sin(r) * dir.z, dir.y, sin(r) * dir.x + cos(r) * dir.z);
  float u = atan(d.x, d.z) / (2.0 * PI) + 0.5;
  float v = 0.5 - asin(clamp(d.y, -1.0, 1.0)) / PI;
  vec4 color = u_tint;
  if (u_textured > 0.5) {
    vec2 uv = vec2(mix(u_uvRect.x, u_uvRect.z, fract(u)), mix(u_uvRect.w, u_uvRect.y, v));
    color *= texture(u_texture, uv);
  } else {
    // Without a picture: a soft vertical gradient of the tint.
    color.rgb *= mix(0.55, 1.0, clamp(d.y * 0.5 + 0.5, 0.0, 1.0));
  }
  fragColor = vec4(color.rgb, 1.0);
}
)";

}  // namespace

SkyPass::SkyPass() {
  program_ = detail::CompileProgram(kVertex, kFragment, "sky");
  assert(program_ && "the sky shader must compile");
  inverseLocation_ = glGetUniformLocation(program_, "u_inverseViewProjection");
  uvRectLocation_ = glGetUniformLocation(program_, "u_uvRect");
  rotationLocation_ = glGetUniformLocation(program_, "u_rotation");
  tintLocation_ = glGetUniformLocation(program_, "u_tint");
  texturedLocation_ = glGetUniformLocation(program_, "u_textured");
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "u_texture"), 0);
  GLuint vao = 0;
  glGenVertexArrays(1, &vao);
  vao_ = vao;
}

SkyPass::~SkyPass() {
  GLuint vao = vao_;
  glDeleteVertexArrays(1, &vao);
  glDeleteProgram(program_);
}

void SkyPass::Draw(const Material& sky, const glm::mat4& view, const glm::mat4& projection) {
  glUseProgram(program_);
  // Only the view's rotation matters for a sky at infinity.
  glm::mat4 rotationOnly = glm::mat4(glm::mat3(view));
  glm::mat4 inverse = glm::inverse(projection * rotationOnly);
  glUniformMatrix4fv(inverseLocation_, 1, GL_FALSE, &inverse[0][0]);
  glUniform1f(rotationLocation_, sky.GetFloat("_Rotation", 0.0f));
  glm::vec4 tint = sky.GetColor("_Tint", glm::vec4(1.0f));
  glUniform4f(tintLocation_, tint.r, tint.g, tint.b, tint.a);
  const SpritePtr& picture = sky.MainTexture();
  if (picture) {
    glm::vec4 uv = picture->UvRect();
    glUniform4f(uvRectLocation_, uv.x, uv.y, uv.z, uv.w);
    glUniform1f(texturedLocation_, 1.0f);
    glActiveTexture(GL_TEXTURE0);
    picture->GetTexture()->Bind();
  } else {
    glUniform1f(texturedLocation_, 0.0f);
  }
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace engine
