// What the player does this frame: touches and the mouse as one stream of
// touches (phases began, moved, stationary, ended, cancelled), keys with the
// back key (Escape on desktop, the system back on Android), typed text for
// input fields, and the device's tilt. Process-wide; the platform loop feeds SDL
// events in and InputSystem moves the queued events into the frame's state.
// Positions are screen pixels from the bottom left.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

union SDL_Event;

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

enum class Key { Escape, Back, Backspace, Delete, Return, Left, Right, Home, End, Tab, Space, Count };

enum class PointerAction { Down, Move, Up, Cancel };

class Input {
 public:
  // Touches of this frame, the mouse's left button among them as finger 0.
  static int TouchCount();
  static const Touch& GetTouch(int index);
  static const std::vector<Touch>& Touches();
  // With multi-touch off only the first finger down counts until it lifts.
  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  static glm::vec2 MousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // Wheel steps this frame, positive away from the user.
  static float MouseScrollDelta();

  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  // Escape or the system back went down this frame.
  static bool BackKeyDown();

  // Text typed this frame (UTF-8), for the focused input field.
  static const std::string& TypedText();
  // Shows the on-screen keyboard and turns typed keys into text (while an input field has focus).
  static void StartTextInput();
  static void StopTextInput();
  static bool IsTextInputActive();

  // Acceleration in units of gravity; a device at rest face up reads (0, 0, -1). Where the device
  // has no accelerometer that resting value is returned.
  static glm::vec3 Acceleration();
  // The gravity direction from the gyroscope's attitude; the acceleration where there is none.
  static glm::vec3 Gravity();
  static bool HasAccelerometer();
  static bool HasGyroscope();
  // Opens the device's sensors (after SDL's sensor subsystem is up; harmless where there are none).
  static void OpenSensors();

  // ---- feeding (the platform loop, tests) ----
  static void HandleEvent(const SDL_Event& event);
  static void QueuePointer(PointerAction action, int pointerId, glm::vec2 position);
  static void QueueKey(Key key, bool down);
  static void QueueText(std::string_view utf8);
  static void QueueScroll(float steps);
  // Sets the reading that Acceleration and Gravity return (tests, devices without sensors).
  static void SetAcceleration(glm::vec3 acceleration);
  // Moves the queued events into this frame's state. Called once per frame by InputSystem.
  static void BeginFrame();
  // Every touch ends as cancelled in the next frame (the app lost focus or went to the background).
  static void CancelAllTouches();
  // Forgets every touch, key and queued event.
  static void Reset();
};

}  // namespace engine
