#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"

namespace engine {

namespace {
std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

Camera* Camera::Main() {
  for (Camera* camera : EnabledCameras()) {
    if (camera->main_) return camera;
  }
  return nullptr;
}

const std::vector<Camera*>& Camera::AllCameras() { return EnabledCameras(); }

void Camera::OnEnable() {
  auto& cameras = EnabledCameras();
  if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

Camera::~Camera() { std::erase(EnabledCameras(), this); }

int Camera::PixelWidth() const { return std::max(1, int(float(Screen::Width()) * viewport_.z + 0.5f)); }
int Camera::PixelHeight() const { return std::max(1, int(float(Screen::Height()) * viewport_.w + 0.5f)); }
float Camera::Aspect() const { return float(PixelWidth()) / float(PixelHeight()); }

glm::mat4 Camera::ViewMatrix() const {
  const Transform& t = GetTransform();
  // Scale does not change what a camera sees.
  glm::mat4 world = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
  return glm::inverse(world);
}

glm::mat4 Camera::ProjectionMatrix() const {
  if (orthographic_) {
    float h = orthographicSize_;
    float w = h * Aspect();
    return glm::orthoLH_NO(-w, w, -h, h, near_, far_);
  }
  return glm::perspectiveLH_NO(glm::radians(fieldOfView_), Aspect(), near_, far_);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
  glm::vec4 clip = ProjectionMatrix() * view;
  glm::vec3 ndc = glm::vec3(clip) / (clip.w != 0.0f ? clip.w : 1e-6f);
  float x = float(Screen::Width()) * viewport_.x + (ndc.x + 1.0f) * 0.5f * float(PixelWidth());
  float y = float(Screen::Height()) * viewport_.y + (ndc.y + 1.0f) * 0.5f * float(PixelHeight());
  return {x, y, view.z};
}

glm::vec2 Camera::ScreenToNdc(glm::vec2 screen) const {
  float x = (screen.x - float(Screen::Width()) * viewport_.x) / float(PixelWidth());
  float y = (screen.y - float(Screen::Height()) * viewport_.y) / float(PixelHeight());
  return {x * 2.0f - 1.0f, y * 2.0f - 1.0f};
}

Ray Camera::ScreenPointToRay(glm::vec3 screen) const {
  glm::vec2 ndc = ScreenToNdc(glm::vec2(screen));
  glm::mat4 inverse = glm::inverse(ViewProjection());
  glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
  glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
  glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
  glm::vec3 b = glm::vec3(farPoint) / farPoint.w;
  return Ray{a, glm::normalize(b - a)};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  const Transform& t = GetTransform();
  glm::vec3 forward = glm::normalize(t.Rotation() * glm::vec3(0.0f, 0.0f, 1.0f));
  Ray ray = ScreenPointToRay(screen);
  if (orthographic_) {
    // The ray starts on the near plane; move along the view to the asked distance.
    return ray.origin + forward * (screen.z - near_);
  }
  glm::vec3 eye = t.Position();
  float along = glm::dot(ray.direction, forward);
  return eye + ray.direction * (screen.z / (along != 0.0f ? along : 1e-6f));
}

}  // namespace engine
