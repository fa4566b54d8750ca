// Runs the game: opens the window, owns the scene and the engine's frame
// systems (input, UI events, renderer), pumps SDL events into them and ticks
// the scene once per frame, in real time or, headless, in fixed 1/60 s steps so
// that a screenshot at a given time is the same on every run.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/Window.h"

namespace engine {

class EventSystem;
class HttpClient;
class InputSystem;
class Renderer;

struct RunSettings {
  // Fixed steps of 1/60 s instead of the real time between frames.
  bool fixedStep = false;
  // Fixed steps follow each other as fast as they are made, not one per 1/60 s
  // of real time (headless soaks and harnesses); game time is unchanged.
  bool unpaced = false;
  // Write the frame at this unscaled time (seconds) to screenshotPath, then stop.
  std::string screenshotPath;
  double screenshotAt = 0.0;
  // Timed taps, drags, back presses, screenshots and quitting, played as SDL
  // events from the first frame on (InputScriptPlayer).
  std::optional<InputScript> inputScript;
  // Set: every frame's unscaled time (s) and the wall time it took to draw, to
  // its end on the GPU (ms), one "TIME MS" line a frame (benchmarks read it).
  std::string frameTimesPath;
  // Headless soaks: one frame in drawEvery is drawn (the first always); the
  // others run the whole game step and prepare the overlays but draw nothing.
  int drawEvery = 1;
};

class GameLoop {
 public:
  GameLoop();
  ~GameLoop();
  GameLoop(const GameLoop&) = delete;
  GameLoop& operator=(const GameLoop&) = delete;

  // Opens the window and makes the renderer; false (logged) when there is no window or GL.
  bool Open(const WindowSettings& settings);
  Scene& GetScene() { return *scene_; }
  Window& GetWindow() { return window_; }
  Renderer& GetRenderer() { return *renderer_; }
  EventSystem& Events() { return *events_; }
  // The HTTP client, polled every frame at BeforeUpdate.
  HttpClient& Http() { return *http_; }

  // Runs until the window closes or Application::Quit; the process exit code.
  int Run(const RunSettings& settings);
  // One frame: events, then the scene's tick (which renders), then the swap.
  void RunFrame(float deltaSeconds, bool swap = true);

 private:
  void PumpEvents();

  Window window_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<InputSystem> input_;
  std::unique_ptr<EventSystem> events_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<HttpClient> http_;
  bool closed_ = false;
  bool firstFrameDrawn_ = false;
};

}  // namespace engine
