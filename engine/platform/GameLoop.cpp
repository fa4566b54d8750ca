#include "engine/platform/GameLoop.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Log.h"
#include "engine/http/HttpClient.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/InputScriptPlayer.h"
#include "engine/platform/Screen.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/BrowserMainLoop.h"
#endif

namespace engine {

GameLoop::GameLoop() : scene_(std::make_unique<Scene>()), http_(HttpClient::Create()) {
  scene_->AddSystem(FrameStage::BeforeUpdate, *http_);
}

GameLoop::~GameLoop() {
  // The scene goes first: its objects may still reach the systems while they are destroyed.
  if (scene_) {
    if (renderer_) scene_->RemoveSystem(*renderer_);
    if (events_) scene_->RemoveSystem(*events_);
    if (input_) scene_->RemoveSystem(*input_);
    scene_->RemoveSystem(*http_);
  }
  scene_.reset();
  // After the scene: requests still held by its objects were cancelled with them.
  http_.reset();
  renderer_.reset();
  events_.reset();
  input_.reset();
  FontLibrary::CloseAll();
  if (TTF_WasInit()) TTF_Quit();
}

namespace {

// glibc raises its threshold for serving large blocks from their own mappings
// each time such a block is freed, so after the first decoded pictures and
// upload buffers go, later ones come from the heap and their pages stay
// resident once freed: a match through the screens peaked near 300 MB instead
// of about 200. A fixed threshold keeps large blocks in mappings that go back
// to the system when freed.
void KeepLargeBlocksReturnable() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace

bool GameLoop::Open(const WindowSettings& settings) {
  KeepLargeBlocksReturnable();
  if (!window_.Open(settings)) return false;
  Input::OpenSensors();
  input_ = std::make_unique<InputSystem>();
  events_ = std::make_unique<EventSystem>(*scene_);
  renderer_ = std::make_unique<Renderer>(*scene_);
  scene_->AddSystem(FrameStage::BeforeUpdate, *input_);
  scene_->AddSystem(FrameStage::BeforeUpdate, *events_);
  scene_->AddSystem(FrameStage::Render, *renderer_);
  return true;
}

void GameLoop::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        closed_ = true;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        Application::NotifyPause(*scene_, true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        Application::NotifyPause(*scene_, false);
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            window_.UpdateScreenSize();
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            Application::NotifyPause(*scene_, true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
            Application::NotifyPause(*scene_, false);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            Application::NotifyFocus(*scene_, false);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            Application::NotifyFocus(*scene_, true);
            break;
          default:
            break;
        }
        break;
      default:
        Input::HandleEvent(event);
        break;
    }
  }
}

void GameLoop::RunFrame(float deltaSeconds, bool swap) {
  PumpEvents();
  scene_->Tick(deltaSeconds);
  if (swap) window_.SwapBuffers();
}

int GameLoop::Run(const RunSettings& settings) {
#ifdef __EMSCRIPTEN__
  // The browser owns the frame loop.
  BrowserMainLoop::Run(*this);
#endif
  const bool screenshot = !settings.screenshotPath.empty();
  const float step = 1.0f / 60.0f;
  std::optional<InputScriptPlayer> script;
  if (settings.inputScript) {
    script.emplace(*settings.inputScript, SDL_GetWindowID(window_.Handle()),
                   [this](const std::string& file) { return window_.SaveScreenshot(file); });
  }
  Uint64 last = SDL_GetPerformanceCounter();
  const double frequency = double(SDL_GetPerformanceFrequency());
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> frameTimes(
      settings.frameTimesPath.empty() ? nullptr : std::fopen(settings.frameTimesPath.c_str(), "w"), &std::fclose);
  if (!settings.frameTimesPath.empty() && !frameTimes) {
    Log::Warning("GameLoop: cannot write the frame times to ", settings.frameTimesPath);
  }
  long frameIndex = 0;
  while (!closed_ && !Application::QuitRequested()) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    float delta = step;
    if (!settings.fixedStep) {
      Uint64 now = SDL_GetPerformanceCounter();
      delta = float(double(now - last) / frequency);
      last = now;
    }
    Time& time = scene_->GetTime();
    const double frameTime = time.UnscaledTime() + std::clamp(delta, 0.0f, time.MaximumDeltaTime());
    const bool last_frame = screenshot && frameTime >= settings.screenshotAt - 1e-6;
    if (script) script->BeforeFrame(frameTime);
    renderer_->SetDrawing(!firstFrameDrawn_ || last_frame || frameIndex % settings.drawEvery == 0);
    ++frameIndex;
    RunFrame(delta, false);
    if (!firstFrameDrawn_) {
      // Benchmarks time the start-up by this line.
      window_.FinishDrawing();
      firstFrameDrawn_ = true;
      Log::Info("First frame drawn");
    }
    if (script) script->AfterFrame(time.UnscaledTime());
    if (last_frame) {
      bool ok = window_.SaveScreenshot(settings.screenshotPath);
      if (ok) Log::Info("Screenshot at ", time.UnscaledTime(), " s written to ", settings.screenshotPath);
      Application::NotifyQuit(*scene_);
      return ok ? 0 : 1;
    }
    window_.SwapBuffers();
    if (frameTimes) {
      window_.FinishDrawing();
      const double ms = double(SDL_GetPerformanceCounter() - frameStart) * 1000.0 / frequency;
      std::fprintf(frameTimes.get(), "%.4f %.3f\n", time.UnscaledTime(), ms);
    }
    if (!screenshot && !(settings.fixedStep && settings.unpaced)) {
      // Keep to the target frame rate where vsync does not (headless, or a display without it).
      const int target = std::max(1, scene_->GetTime().TargetFrameRate());
      const double budget = 1.0 / target;
      const double spent = double(SDL_GetPerformanceCounter() - last) / frequency;
      if (settings.fixedStep || spent < budget * 0.9) {
        double wait = settings.fixedStep ? budget : budget - spent;
        if (wait > 0.002) SDL_Delay(Uint32(wait * 1000.0));
      }
    }
  }
  Application::NotifyQuit(*scene_);
  return 0;
}

}  // namespace engine
