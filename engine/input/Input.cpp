#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <deque>
#include <map>
#include <optional>

#include "engine/platform/Screen.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/BrowserInput.h"
#endif

namespace engine {

namespace {

constexpr int kMouseFinger = 0;
constexpr glm::vec3 kRestingAcceleration{0.0f, 0.0f, -1.0f};

struct PointerEvent {
  PointerAction action;
  int id;
  glm::vec2 position;
};

struct QueuedEvent {
  enum Kind { Pointer, KeyChange, Text, Scroll } kind;
  PointerEvent pointer{};
  Key key = Key::Escape;
  bool down = false;
  std::string text;
  float scroll = 0.0f;
};

struct State {
  std::vector<Touch> touches;
  std::deque<QueuedEvent> queue;
  std::array<bool, std::size_t(Key::Count)> keys{};
  std::array<bool, std::size_t(Key::Count)> keysDown{};
  std::array<bool, std::size_t(Key::Count)> keysUp{};
  std::string typed;
  float scroll = 0.0f;
  bool multiTouch = true;
  bool textInput = false;
  bool cancelAll = false;
  glm::vec2 mouse{0.0f};
  bool mouseHeld = false;
  bool mouseDown = false;
  bool mouseUp = false;
  // SDL finger ids to our small finger numbers (1, 2, ...).
  std::map<SDL_FingerID, int> fingers;
  SDL_Sensor* accelerometer = nullptr;
  SDL_Sensor* gyroscope = nullptr;
  bool accelerationOverride = false;
  glm::vec3 acceleration = kRestingAcceleration;
};

State& S() {
  static State state;
  return state;
}

Touch* FindTouch(int id) {
  for (Touch& t : S().touches) {
    if (t.fingerId == id) return &t;
  }
  return nullptr;
}

glm::vec2 FromWindowPoint(int x, int y) {
  float ratio = Screen::PixelsPerPoint();
  return {float(x) * ratio, float(Screen::Height()) - float(y) * ratio};
}

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_TAB: return Key::Tab;
    case SDLK_SPACE: return Key::Space;
    default: return std::nullopt;
  }
}

int FingerNumber(SDL_FingerID id, bool create) {
  State& s = S();
  if (auto found = s.fingers.find(id); found != s.fingers.end()) return found->second;
  if (!create) return -1;
  int n = 1;
  for (;;) {
    bool used = false;
    for (auto& [sdl, ours] : s.fingers) used = used || ours == n;
    if (!used) break;
    ++n;
  }
  s.fingers[id] = n;
  return n;
}

// Applies one pointer event; false when it must wait for the next frame (the touch
// already began or ended in this one, so each phase is seen once).
bool ApplyPointer(const PointerEvent& e) {
  State& s = S();
  Touch* t = FindTouch(e.id);
  switch (e.action) {
    case PointerAction::Down: {
      if (t) {
        if (t->phase == TouchPhase::Began || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled)
          return false;
        // A second press of the same pointer without a release: the old touch ends first.
        t->phase = TouchPhase::Ended;
        return false;
      }
      if (!s.multiTouch && !s.touches.empty()) return true;  // ignored, not deferred
      s.touches.push_back(Touch{e.id, e.position, glm::vec2(0.0f), TouchPhase::Began, 1});
      return true;
    }
    case PointerAction::Move: {
      if (!t) return true;
      if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      return true;
    }
    case PointerAction::Up:
    case PointerAction::Cancel: {
      if (!t) return true;
      if (t->phase == TouchPhase::Began || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled)
        return false;
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      t->phase = e.action == PointerAction::Up ? TouchPhase::Ended : TouchPhase::Canceled;
      return true;
    }
  }
  return true;
}

void ReadSensors() {
  State& s = S();
  if (s.accelerationOverride) return;
  if (s.accelerometer) {
    float data[3] = {0, 0, 0};
    if (SDL_SensorGetData(s.accelerometer, data, 3) == 0) {
      // Sensors report the reaction to gravity (+z lying face up); the game reads gravity itself.
      s.acceleration = -glm::vec3(data[0], data[1], data[2]) / SDL_STANDARD_GRAVITY;
    }
  }
}

}  // namespace

int Input::TouchCount() { return int(S().touches.size()); }
const Touch& Input::GetTouch(int index) {
  assert(index >= 0 && index < TouchCount() && "touch index out of range");
  return S().touches[std::size_t(index)];
}
const std::vector<Touch>& Input::Touches() { return S().touches; }
bool Input::MultiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }

glm::vec2 Input::MousePosition() { return S().mouse; }
bool Input::GetMouseButton(int button) { return button == 0 && S().mouseHeld; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && S().mouseDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().mouseUp; }
float Input::MouseScrollDelta() { return S().scroll; }

bool Input::GetKey(Key key) { return S().keys[std::size_t(key)]; }
bool Input::GetKeyDown(Key key) { return S().keysDown[std::size_t(key)]; }
bool Input::GetKeyUp(Key key) { return S().keysUp[std::size_t(key)]; }
bool Input::BackKeyDown() { return GetKeyDown(Key::Escape) || GetKeyDown(Key::Back); }

const std::string& Input::TypedText() { return S().typed; }
void Input::StartTextInput() {
  S().textInput = true;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
#ifdef __EMSCRIPTEN__
  BrowserInput::ShowKeyboard();
#endif
}
void Input::StopTextInput() {
  S().textInput = false;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
#ifdef __EMSCRIPTEN__
  BrowserInput::HideKeyboard();
#endif
}
bool Input::IsTextInputActive() { return S().textInput; }

glm::vec3 Input::Acceleration() { return S().acceleration; }
glm::vec3 Input::Gravity() { return S().acceleration; }
bool Input::HasAccelerometer() { return S().accelerometer != nullptr; }
bool Input::HasGyroscope() { return S().gyroscope != nullptr; }

void Input::OpenSensors() {
  State& s = S();
  if (!SDL_WasInit(SDL_INIT_SENSOR) && SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    SDL_SensorType type = SDL_SensorGetDeviceType(i);
    if (type == SDL_SENSOR_ACCEL && !s.accelerometer) s.accelerometer = SDL_SensorOpen(i);
    if (type == SDL_SENSOR_GYRO && !s.gyroscope) s.gyroscope = SDL_SensorOpen(i);
  }
}

void Input::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
        QueuePointer(PointerAction::Down, kMouseFinger, FromWindowPoint(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
        QueuePointer(PointerAction::Up, kMouseFinger, FromWindowPoint(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        QueuePointer(PointerAction::Move, kMouseFinger, FromWindowPoint(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      QueueScroll(event.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      glm::vec2 p{event.tfinger.x * float(Screen::Width()), (1.0f - event.tfinger.y) * float(Screen::Height())};
      int n = FingerNumber(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
      if (n < 0) break;
      PointerAction action = event.type == SDL_FINGERDOWN   ? PointerAction::Down
                             : event.type == SDL_FINGERUP ? PointerAction::Up
                                                          : PointerAction::Move;
      QueuePointer(action, n, p);
      if (event.type == SDL_FINGERUP) S().fingers.erase(event.tfinger.fingerId);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (auto key = KeyOf(event.key.keysym.sym)) {
        if (event.type == SDL_KEYDOWN && event.key.repeat) {
          // Held editing keys repeat; the others count once.
          if (*key == Key::Backspace || *key == Key::Delete || *key == Key::Left || *key == Key::Right)
            QueueKey(*key, true);
        } else {
          QueueKey(*key, event.type == SDL_KEYDOWN);
        }
      }
      break;
    case SDL_TEXTINPUT:
      if (S().textInput) QueueText(event.text.text);
      break;
    default:
      break;
  }
}

void Input::QueuePointer(PointerAction action, int pointerId, glm::vec2 position) {
  QueuedEvent e{QueuedEvent::Pointer};
  e.pointer = PointerEvent{action, pointerId, position};
  S().queue.push_back(std::move(e));
}

void Input::QueueKey(Key key, bool down) {
  QueuedEvent e{QueuedEvent::KeyChange};
  e.key = key;
  e.down = down;
  S().queue.push_back(std::move(e));
}

void Input::QueueText(std::string_view utf8) {
  QueuedEvent e{QueuedEvent::Text};
  e.text = std::string(utf8);
  S().queue.push_back(std::move(e));
}

void Input::QueueScroll(float steps) {
  QueuedEvent e{QueuedEvent::Scroll};
  e.scroll = steps;
  S().queue.push_back(std::move(e));
}

void Input::SetAcceleration(glm::vec3 acceleration) {
  S().accelerationOverride = true;
  S().acceleration = acceleration;
}

void Input::BeginFrame() {
  State& s = S();
  // Touches that ended last frame are gone; the others stand still until an event says otherwise.
  std::erase_if(s.touches,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = glm::vec2(0.0f);
  }
  s.keysDown.fill(false);
  s.keysUp.fill(false);
  s.typed.clear();
  s.scroll = 0.0f;
  s.mouseDown = s.mouseUp = false;
  if (s.cancelAll) {
    s.cancelAll = false;
    for (Touch& t : s.touches) t.phase = TouchPhase::Canceled;
    std::erase_if(s.queue, [](const QueuedEvent& e) { return e.kind == QueuedEvent::Pointer; });
    s.mouseHeld = false;
    s.fingers.clear();
    return;
  }
  // Events of a pointer that has to wait keep their order: later ones of it wait too.
  std::deque<QueuedEvent> waiting;
  std::vector<int> blocked;
  for (QueuedEvent& e : s.queue) {
    if (e.kind == QueuedEvent::Pointer) {
      bool isBlocked = std::find(blocked.begin(), blocked.end(), e.pointer.id) != blocked.end();
      if (isBlocked || !ApplyPointer(e.pointer)) {
        if (!isBlocked) blocked.push_back(e.pointer.id);
        waiting.push_back(std::move(e));
        continue;
      }
      if (e.pointer.id == kMouseFinger) {
        s.mouse = e.pointer.position;
        if (e.pointer.action == PointerAction::Down) {
          s.mouseHeld = true;
          s.mouseDown = true;
        }
        if (e.pointer.action == PointerAction::Up || e.pointer.action == PointerAction::Cancel) {
          s.mouseHeld = false;
          s.mouseUp = true;
        }
      }
    } else if (e.kind == QueuedEvent::KeyChange) {
      std::size_t k = std::size_t(e.key);
      if (e.down) s.keysDown[k] = true;
      if (!e.down && s.keys[k]) s.keysUp[k] = true;
      s.keys[k] = e.down;
    } else if (e.kind == QueuedEvent::Text) {
      s.typed += e.text;
    } else if (e.kind == QueuedEvent::Scroll) {
      s.scroll += e.scroll;
    }
  }
  s.queue = std::move(waiting);
  ReadSensors();
}

void Input::CancelAllTouches() { S().cancelAll = true; }

void Input::Reset() {
  State& s = S();
  s.touches.clear();
  s.queue.clear();
  s.keys.fill(false);
  s.keysDown.fill(false);
  s.keysUp.fill(false);
  s.typed.clear();
  s.scroll = 0.0f;
  s.mouseHeld = s.mouseDown = s.mouseUp = false;
  s.fingers.clear();
  s.cancelAll = false;
  s.multiTouch = true;
  s.accelerationOverride = false;
  s.acceleration = kRestingAcceleration;
}

}  // namespace engine
