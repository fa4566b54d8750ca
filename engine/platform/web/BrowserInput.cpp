#include "engine/platform/web/BrowserInput.h"

#include <SDL.h>
#include <emscripten.h>

#include <cstring>
#include <initializer_list>

namespace engine {

namespace {
EM_JS(void, ShowPageKeyboard, (int show), {
  if (Module.klondikeKeyboard) Module.klondikeKeyboard(show != 0);
});
}  // namespace

void BrowserInput::ShowKeyboard() { ShowPageKeyboard(1); }
void BrowserInput::HideKeyboard() { ShowPageKeyboard(0); }

}  // namespace engine

namespace {

// A text event holds at most 31 bytes: longer text goes in pieces, never
// splitting a UTF-8 character.
void PushText(const char* text) {
  const std::size_t room = sizeof(SDL_TextInputEvent::text) - 1;
  std::size_t length = std::strlen(text);
  while (length > 0) {
    std::size_t take = length < room ? length : room;
    while (take < length && take > 0 && (static_cast<unsigned char>(text[take]) & 0xC0) == 0x80) --take;
    SDL_Event event{};
    event.text.type = SDL_TEXTINPUT;
    event.text.timestamp = SDL_GetTicks();
    std::memcpy(event.text.text, text, take);
    SDL_PushEvent(&event);
    text += take;
    length -= take;
  }
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void klondike_web_type(const char* text) {
  if (text && SDL_IsTextInputActive()) PushText(text);
}

EMSCRIPTEN_KEEPALIVE void klondike_web_key(int sdlKeycode) {
  for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
    SDL_Event event{};
    event.key.type = type;
    event.key.timestamp = SDL_GetTicks();
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = sdlKeycode;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(sdlKeycode);
    SDL_PushEvent(&event);
  }
}

}
