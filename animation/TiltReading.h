// The device's tilt as the backdrop's parallax reads it: the gyroscope's
// gravity where there is a gyroscope, else the accelerometer's reading. A
// computer has neither, so there the pointer stands in: its offset from the
// middle of the screen tilts the reading away from rest, and until the pointer
// has moved (no input at all) the reading stays at rest. One per Parallax.
#pragma once

#include <glm/glm.hpp>

namespace klondike {

class TiltReading {
 public:
  enum class Source { Gyroscope, Accelerometer, Pointer };

  // What a device lying still face up reads.
  static inline const glm::vec3 REST{0.0f, 0.0f, -1.0f};
  // The reading's change with the pointer at a screen edge.
  static constexpr float POINTER_TILT = 0.3f;

  // The best source this device has; opens its sensors first.
  static Source DeviceSource();

  explicit TiltReading(Source source = DeviceSource());

  Source GetSource() const { return source_; }
  bool GyroEnabled() const { return source_ == Source::Gyroscope; }
  // The reading of this frame.
  glm::vec3 Read();

 private:
  glm::vec3 ReadPointer();

  Source source_;
  bool pointerMoved_ = false;
  glm::vec2 pointerAtStart_{0.0f};
};

}  // namespace klondike
