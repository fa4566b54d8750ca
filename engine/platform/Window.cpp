#include "engine/platform/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Address-sanitizer builds only: the GL driver (and the compiler it brings) is unloaded when
// the video system shuts down, and the leak checker, which runs after that, no longer sees
// the driver's globals and reports the driver's once-made tables as our leaks. Pinning every
// library loaded so far keeps those globals in view; our own allocations are checked as ever.
void KeepLoadedLibrariesForLeakCheck() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        if (info->dlpi_name && info->dlpi_name[0] != '\0') dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}
#else
void KeepLoadedLibrariesForLeakCheck() {}
#endif

#if defined(__SANITIZE_THREAD__)
// Thread-checker builds only: the software GL driver's worker threads synchronise through
// futexes the checker cannot see, so it reports races inside the driver. Without workers it
// draws the same frames on the calling thread and only our own threads are judged.
// Must be set before the driver loads; a value chosen by the caller is kept.
void DrawOnTheCallingThreadForThreadCheck() { setenv("LP_NUM_THREADS", "0", 0); }
#else
void DrawOnTheCallingThreadForThreadCheck() {}
#endif

}  // namespace

Window::~Window() { Close(); }

bool Window::Open(const WindowSettings& settings) {
  if (window_) return true;
  if (settings.headless) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  // Touches arrive as touches and the mouse as the mouse; the input layer merges them.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  DrawOnTheCallingThreadForThreadCheck();
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      Log::Error("Video could not start: ", SDL_GetError());
      return false;
    }
    ownsVideo_ = true;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  int width = settings.width;
  int height = settings.height;
  SDL_Rect usable;
  if (!settings.headless && !settings.fullscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
    // A tall portrait window shrinks, keeping its shape, to fit the desktop (title bar included).
    const int room = usable.h - 40;
    if (height > room && room > 100) {
      width = width * room / height;
      height = room;
    }
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             flags);
  if (!window_) {
    Log::Error("Window could not open: ", SDL_GetError());
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    Log::Error("OpenGL ES 3.0 context could not be made: ", SDL_GetError());
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  headless_ = settings.headless || std::strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0;
  KeepLoadedLibrariesForLeakCheck();
  Texture::NewContext();
  // Typed text is only wanted while an input field has focus.
  SDL_StopTextInput();
  SDL_GL_SetSwapInterval(settings.vsync && !settings.headless ? 1 : 0);
  UpdateScreenSize();
  float dpi = 0.0f;
  int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0.0f) Screen::SetDpi(dpi);
  Log::Info("Window ", Screen::Width(), "x", Screen::Height(), " on ", SDL_GetCurrentVideoDriver(), ", ",
            reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  return true;
}

void Window::Close() {
  if (frameFence_) glDeleteSync(static_cast<GLsync>(frameFence_));
  frameFence_ = nullptr;
  // GL names made in this context die with it.
  if (context_) Texture::NewContext();
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  context_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  ownsVideo_ = false;
}

void Window::UpdateScreenSize() {
  if (!window_) return;
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_GL_GetDrawableSize(window_, &pw, &ph);
  if (pw <= 0 || ph <= 0) {
    pw = w;
    ph = h;
  }
  Screen::SetSize(pw, ph);
  Screen::SetPixelsPerPoint(w > 0 ? float(pw) / float(w) : 1.0f);
}

void Window::SwapBuffers() {
  if (!window_) return;
  SDL_GL_SwapWindow(window_);
  if (!headless_) return;
  // The offscreen driver's swap returns at once and never throttles; without this wait the
  // software driver keeps every queued frame's data alive. One frame stays in flight.
  if (frameFence_) {
    glClientWaitSync(static_cast<GLsync>(frameFence_), GL_SYNC_FLUSH_COMMANDS_BIT, GLuint64(1000000000));
    glDeleteSync(static_cast<GLsync>(frameFence_));
  }
  frameFence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void Window::FinishDrawing() {
  if (window_) glFinish();
}

void Window::SetFullscreen(bool fullscreen) {
  if (window_) SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  UpdateScreenSize();
}

std::vector<std::uint8_t> Window::ReadPixels() const {
  const int w = Screen::Width();
  const int h = Screen::Height();
  std::vector<std::uint8_t> pixels(std::size_t(w) * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL gives the bottom row first: the rows swap in place, without a second whole frame.
  const std::size_t row = std::size_t(w) * 4;
  for (int top = 0, bottom = h - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(pixels.begin() + std::ptrdiff_t(std::size_t(top) * row),
                     pixels.begin() + std::ptrdiff_t(std::size_t(top + 1) * row),
                     pixels.begin() + std::ptrdiff_t(std::size_t(bottom) * row));
  }
  return pixels;
}

bool Window::SaveScreenshot(const std::string& path) const {
  return SavePng(path, Screen::Width(), Screen::Height(), ReadPixels());
}

bool Window::SavePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error("Screenshot surface failed: ", SDL_GetError());
    return false;
  }
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) Log::Error("Screenshot ", path, " could not be written: ", IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine
