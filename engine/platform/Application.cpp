#include "engine/platform/Application.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/store/PreferenceStore.h"

namespace engine {

namespace {

bool gPaused = false;
bool gQuit = false;

template <class F>
void Tell(Scene& scene, const char* what, F&& call) {
  for (ApplicationListener* listener : scene.FindComponents<ApplicationListener>()) {
    auto* component = dynamic_cast<Component*>(listener);
    if (component && !component->IsActiveAndEnabled()) continue;
    try {
      call(*listener);
    } catch (const std::exception& error) {
      Log::Error(what, " failed: ", error.what());
    }
  }
}

}  // namespace

void Application::NotifyPause(Scene& scene, bool paused) {
  if (paused == gPaused) return;
  gPaused = paused;
  if (paused) Input::CancelAllTouches();
  Tell(scene, "OnApplicationPause", [paused](ApplicationListener& l) { l.OnApplicationPause(paused); });
  // The system may kill a paused app without another word: what the game
  // wrote and did not flush yet goes to disk now.
  if (paused) PlayerPrefs::Flush();
}

void Application::NotifyFocus(Scene& scene, bool focused) {
  Tell(scene, "OnApplicationFocus", [focused](ApplicationListener& l) { l.OnApplicationFocus(focused); });
}

void Application::NotifyQuit(Scene& scene) {
  Tell(scene, "OnApplicationQuit", [](ApplicationListener& l) { l.OnApplicationQuit(); });
  PlayerPrefs::Flush();
}

bool Application::IsPaused() { return gPaused; }
void Application::Quit() { gQuit = true; }
bool Application::QuitRequested() { return gQuit; }
void Application::ClearQuitRequest() { gQuit = false; }

}  // namespace engine
