#include "animation/TiltReading.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace klondike {

TiltReading::Source TiltReading::DeviceSource() {
  engine::Input::OpenSensors();
  if (engine::Input::HasGyroscope()) return Source::Gyroscope;
  if (engine::Input::HasAccelerometer()) return Source::Accelerometer;
  return Source::Pointer;
}

TiltReading::TiltReading(Source source) : source_(source), pointerAtStart_(engine::Input::MousePosition()) {}

glm::vec3 TiltReading::Read() {
  switch (source_) {
    case Source::Gyroscope:
      return engine::Input::Gravity();
    case Source::Accelerometer:
      return engine::Input::Acceleration();
    case Source::Pointer:
      break;
  }
  return ReadPointer();
}

// The pointer to the right reads like the device tipped to the right; its
// position counts only once it has moved, since before that it is no input.
glm::vec3 TiltReading::ReadPointer() {
  const glm::vec2 pointer = engine::Input::MousePosition();
  if (!pointerMoved_) {
    if (pointer == pointerAtStart_) return REST;
    pointerMoved_ = true;
  }
  const glm::vec2 half(static_cast<float>(engine::Screen::Width()) * 0.5f,
                       static_cast<float>(engine::Screen::Height()) * 0.5f);
  const glm::vec2 offset = glm::clamp((pointer - half) / half, glm::vec2(-1.0f), glm::vec2(1.0f));
  return REST + glm::vec3(offset * POINTER_TILT, 0.0f);
}

}  // namespace klondike
