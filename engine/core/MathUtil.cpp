#include "engine/core/MathUtil.h"

#include <cmath>

namespace engine {

glm::quat QuatFromEuler(glm::vec3 degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);
}

float NormalizeAngle(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0.0f) a += 360.0f;
  // fmod of a tiny negative number can round up to exactly 360.
  if (a >= 360.0f) a -= 360.0f;
  return a;
}

glm::vec3 EulerFromQuat(glm::quat q) {
  q = glm::normalize(q);
  // Rotation matrix of q = Ry * Rx * Rz: m[2][1] (row 1, col 2 in maths notation) = -sin(x).
  const glm::mat3 m = glm::mat3_cast(q);
  // glm is column-major: m[col][row].
  const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y, z;
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold the whole turn about the vertical into y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
  // Snap values within float noise of a whole degree, so a card set to 180 reads back exactly 180.
  for (int i = 0; i < 3; ++i) {
    const float rounded = std::round(degrees[i]);
    if (std::abs(degrees[i] - rounded) < 1e-3f) degrees[i] = rounded;
    degrees[i] = NormalizeAngle(degrees[i]);
  }
  return degrees;
}

float DeltaAngle(float a, float b) {
  float d = NormalizeAngle(b - a);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float value) {
  return a == b ? 0.0f : (value - a) / (b - a);
}

bool Approximately(float a, float b, float epsilon) { return std::abs(a - b) <= epsilon; }

}  // namespace engine
