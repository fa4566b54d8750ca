// A view of the scene: perspective or orthographic projection, clip planes, the
// background it clears to (the sky material when one is set, else the colour),
// the object layers it shows. It looks along its object's +z (the world is left-handed). Conversions
// between world, screen (pixels from the bottom left) and rays for hit tests.
// Every enabled camera is drawn by the Renderer in order of Depth.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Ray.h"

namespace engine {

enum class CameraClear { SolidColor, Sky, DepthOnly, Nothing };

class Camera : public Component {
 public:
  Camera() = default;
  ~Camera() override;

  // The enabled camera marked main that was enabled first, or nullptr.
  static Camera* Main();
  static const std::vector<Camera*>& AllCameras();

  bool Orthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
  // Vertical field of view in degrees (perspective).
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  // Half the view's height in world units (orthographic).
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  float NearClip() const { return near_; }
  float FarClip() const { return far_; }
  void SetClipPlanes(float nearClip, float farClip) { near_ = nearClip; far_ = farClip; }

  glm::vec4 BackgroundColor() const { return background_; }
  void SetBackgroundColor(glm::vec4 color) { background_ = color; }
  CameraClear ClearMode() const { return clear_; }
  void SetClearMode(CameraClear clear) { clear_ = clear; }
  // Drawn in increasing depth; a later camera draws over an earlier one.
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  // Bit i shows objects of layer i.
  std::uint32_t CullingMask() const { return cullingMask_; }
  void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
  bool IsMain() const { return main_; }
  void SetMain(bool main) { main_ = main; }
  // The part of the screen drawn into, normalised (x, y, width, height).
  glm::vec4 Viewport() const { return viewport_; }
  void SetViewport(glm::vec4 viewport) { viewport_ = viewport; }

  // Pixel size of the viewport on the current screen.
  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;

  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix() const;
  glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

  // Screen x, y in pixels and z the distance in front of the camera along its view.
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  // The world point at screen (x, y) and distance z in front of the camera.
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  // From the near plane through the screen point (z of the point is ignored).
  Ray ScreenPointToRay(glm::vec3 screen) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::vec2 ScreenToNdc(glm::vec2 screen) const;

  bool orthographic_ = false;
  float fieldOfView_ = 60.0f;
  float orthographicSize_ = 5.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  glm::vec4 background_{0.19f, 0.30f, 0.47f, 1.0f};
  CameraClear clear_ = CameraClear::Sky;
  float depth_ = 0.0f;
  std::uint32_t cullingMask_ = 0xFFFFFFFFu;
  bool main_ = true;
  glm::vec4 viewport_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
