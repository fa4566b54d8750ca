#include "engine/platform/web/BrowserShareSheet.h"

#include <emscripten.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

EM_JS(int, ShareText, (const char* text, const char* subject), {
  var shared = { text: UTF8ToString(text) };
  var title = UTF8ToString(subject);
  if (title) shared.title = title;
  if (navigator.share) {
    navigator.share(shared).catch(function (error) { console.warn("Sharing ended: " + error); });
    return 1;
  }
  if (navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(shared.text).catch(function (error) { console.warn("No clipboard: " + error); });
    return 1;
  }
  return 0;
});

}  // namespace

bool BrowserShareSheet::Share(const ShareContent& content) {
  if (ShareText(content.text.c_str(), content.subject.c_str())) return true;
  Log::Warning("This browser can neither share nor copy the text");
  return false;
}

}  // namespace engine
