// Shifts a backdrop object against the tilt of the device (on a computer,
// against the pointer), smoothly and never farther than maxOffset from where
// it rested at start. A component the scene puts on backdrop objects; it works
// by itself. The smoothing covers a share of the remaining distance each frame.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "animation/TiltReading.h"
#include "engine/core/Component.h"

namespace klondike {

class Parallax : public engine::Component {
 public:
  static constexpr float LERP_FACTOR = 0.3f;
  // A user-interface element counts in pixels: its speed and offsets are this many times larger.
  static constexpr float UI_SCALE = 100.0f;

  struct Settings {
    // How far the object moves per unit of tilt.
    float speed = 1.0f;
    // The largest shift from the rest position on each axis.
    glm::vec3 maxOffset{0.25f, 0.25f, 0.0f};
    bool isUIElement = false;
    // Where the tilt is read; unset: the best source of the device.
    std::optional<TiltReading::Source> source;
  };

  Parallax();
  explicit Parallax(Settings settings) : settings_(settings) {}

  bool GyroEnabled() const { return reading_ && reading_->GyroEnabled(); }
  float Speed() const { return speed_; }
  glm::vec3 MaxOffset() const { return maxOffset_; }
  glm::vec3 DefaultPosition() const { return defaultPosition_; }

 protected:
  // Takes the rest position and the reading at rest.
  void Start() override;
  void Update() override;

 private:
  Settings settings_;
  std::optional<TiltReading> reading_;
  float speed_ = 1.0f;
  glm::vec3 maxOffset_{0.0f};
  glm::vec3 defaultPosition_{0.0f};
  glm::vec3 minPosition_{0.0f};
  glm::vec3 maxPosition_{0.0f};
  glm::vec3 defaultAcceleration_{0.0f};
};

}  // namespace klondike
