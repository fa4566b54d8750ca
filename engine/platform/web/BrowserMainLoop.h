// The game loop in a browser page: the browser calls us once per display frame
// (requestAnimationFrame) instead of our own loop, and a hidden page is the app
// sent to the background (pause, stored data committed at once). GameLoop::Run
// hands over to it in the browser build; it never returns.
#pragma once

namespace engine {

class GameLoop;

class BrowserMainLoop {
 public:
  [[noreturn]] static void Run(GameLoop& loop);
};

}  // namespace engine
