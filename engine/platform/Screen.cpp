#include "engine/platform/Screen.h"

namespace engine {

namespace {
int gWidth = 540;
int gHeight = 1110;
float gDpi = 160.0f;
float gPixelsPerPoint = 1.0f;
}  // namespace

int Screen::Width() { return gWidth; }
int Screen::Height() { return gHeight; }
float Screen::Dpi() { return gDpi; }
void Screen::SetSize(int width, int height) {
  gWidth = width > 0 ? width : 1;
  gHeight = height > 0 ? height : 1;
}
void Screen::SetDpi(float dpi) { gDpi = dpi > 0.0f ? dpi : 160.0f; }
float Screen::PixelsPerPoint() { return gPixelsPerPoint; }
void Screen::SetPixelsPerPoint(float ratio) { gPixelsPerPoint = ratio > 0.0f ? ratio : 1.0f; }

}  // namespace engine
