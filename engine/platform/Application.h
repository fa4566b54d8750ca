// The app's life as the system sees it: pause and resume (sent to the background
// and back, or minimised on desktop), focus, and quitting. The game loop reports
// them here; every active component that is an ApplicationListener hears them,
// so a held card can be let go and unflushed writes stored before the app sleeps.
#pragma once

namespace engine {

class Scene;

class ApplicationListener {
 public:
  virtual ~ApplicationListener() = default;
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
};

class Application {
 public:
  // Tells the scene's listeners; a pause also cancels every touch.
  static void NotifyPause(Scene& scene, bool paused);
  static void NotifyFocus(Scene& scene, bool focused);
  static void NotifyQuit(Scene& scene);
  static bool IsPaused();

  // Asks the game loop to end after this frame.
  static void Quit();
  static bool QuitRequested();
  static void ClearQuitRequest();
};

}  // namespace engine
