// The game's window and its OpenGL ES 3.0 context, made through SDL. Portrait
// 540 x 1110 by default, resizable and high-density aware. Headless (SDL's
// offscreen driver) it still renders real frames that can be read back. One
// per process; the app loop and the rendering tests own it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

struct WindowSettings {
  std::string title = "Klondike";
  int width = 540;
  int height = 1110;
  bool fullscreen = false;
  bool resizable = true;
  // Use SDL's offscreen video driver (no display needed).
  bool headless = false;
  bool vsync = true;
};

class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens the window and makes its context current; false (logged) on failure.
  bool Open(const WindowSettings& settings);
  void Close();
  bool IsOpen() const { return window_ != nullptr; }
  SDL_Window* Handle() const { return window_; }

  // Re-reads the drawable size after a resize and passes it to Screen.
  void UpdateScreenSize();
  // Shows the frame. Headless, where no display paces the frames, it first waits for the
  // frame before last to finish drawing, so the driver never queues frames without end.
  void SwapBuffers();
  // Waits until everything drawn so far is in the framebuffer.
  void FinishDrawing();
  void SetFullscreen(bool fullscreen);

  // The current framebuffer as RGBA rows from the top.
  std::vector<std::uint8_t> ReadPixels() const;
  // Writes the current framebuffer to a PNG file; false (logged) on failure.
  bool SaveScreenshot(const std::string& path) const;
  static bool SavePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool ownsVideo_ = false;
  bool headless_ = false;
  void* frameFence_ = nullptr;  // the last shown frame's GLsync, headless only
};

}  // namespace engine
