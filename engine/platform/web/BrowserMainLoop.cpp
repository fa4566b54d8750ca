#include "engine/platform/web/BrowserMainLoop.h"

#include <SDL.h>
#include <emscripten.h>

#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/GameLoop.h"
#include "engine/platform/web/BrowserStorage.h"

namespace engine {

namespace {

// The page keeps the frame statistics (first frame, work per frame) and what
// the game's input saw (touches in drawable pixels from the bottom left, typed
// text, the back key), for its tests and for looking into a phone's problems.
EM_JS(void, ReportFrame, (double workMs), {
  if (Module.klondikeFrameDone) Module.klondikeFrameDone(workMs);
});
EM_JS(void, ReportTouch, (int finger, int phase, float x, float y), {
  if (Module.klondikeInputSeen) Module.klondikeInputSeen({finger: finger, phase: phase, x: x, y: y});
});
EM_JS(void, ReportText, (const char* text), {
  if (Module.klondikeInputSeen) Module.klondikeInputSeen({text: UTF8ToString(text)});
});
EM_JS(void, TellPageClosed, (), {
  if (Module.klondikeClosed) Module.klondikeClosed();
});
EM_JS(void, ReportBackKey, (), {
  if (Module.klondikeInputSeen) Module.klondikeInputSeen({back: true});
});

void ReportInput() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Stationary) continue;
    ReportTouch(touch.fingerId, int(touch.phase), touch.position.x, touch.position.y);
  }
  if (!Input::TypedText().empty()) ReportText(Input::TypedText().c_str());
  if (Input::BackKeyDown()) ReportBackKey();
}

struct LoopState {
  GameLoop* loop = nullptr;
  double lastMs = 0.0;
};

LoopState& State() {
  static LoopState state;
  return state;
}

void Frame(void*) {
  LoopState& state = State();
  const double now = emscripten_get_now();
  const float delta = state.lastMs > 0.0 ? float((now - state.lastMs) / 1000.0) : 1.0f / 60.0f;
  state.lastMs = now;
  state.loop->RunFrame(delta);
  ReportFrame(emscripten_get_now() - now);
  ReportInput();
  if (Application::QuitRequested()) {
    Application::NotifyQuit(state.loop->GetScene());
    BrowserStorage::Persist();
    emscripten_cancel_main_loop();
    TellPageClosed();
  }
}

// Runs inside the page's visibility event, before the browser may freeze or
// close a hidden tab: the frames stop while it is hidden, so this cannot wait
// for the next one.
int WatchVisibility(void*, SDL_Event* event) {
  if (event->type != SDL_WINDOWEVENT) return 0;
  LoopState& state = State();
  if (event->window.event == SDL_WINDOWEVENT_HIDDEN) {
    Application::NotifyPause(state.loop->GetScene(), true);
    BrowserStorage::Persist();
  } else if (event->window.event == SDL_WINDOWEVENT_SHOWN) {
    Application::NotifyPause(state.loop->GetScene(), false);
    state.lastMs = 0.0;  // the hidden time is not game time
  }
  return 0;
}

}  // namespace

void BrowserMainLoop::Run(GameLoop& loop) {
  State().loop = &loop;
  SDL_AddEventWatch(WatchVisibility, nullptr);
  // The frame rate is the display's; simulating an endless loop keeps main's
  // stack (the store, the loop) alive after this call unwinds to the browser.
  emscripten_set_main_loop_arg(Frame, nullptr, 0, 1);
  std::abort();  // not reached
}

}  // namespace engine
