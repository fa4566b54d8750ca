// Page input that SDL does not turn into events: the phone's keyboard for a
// text field (a hidden text box of the page that takes the focus) and the
// browser's back gesture or button (the history's back step), which reaches
// the game as the system back key. Input calls Show/HideKeyboard; web/pre.js
// calls the exported functions.
#pragma once

namespace engine {

class BrowserInput {
 public:
  static void ShowKeyboard();
  static void HideKeyboard();
};

}  // namespace engine

extern "C" {
// Text typed into the page's text box, as UTF-8.
void klondike_web_type(const char* text);
// A key press of the text box (backspace, return) or the back step (SDLK_AC_BACK).
void klondike_web_key(int sdlKeycode);
}
