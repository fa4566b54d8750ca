// The drawing surface's size in pixels and its density. The window sets these
// when it opens and resizes; tests set them directly. Screen coordinates run
// from the bottom-left corner, x right and y up, in drawable pixels.
#pragma once

namespace engine {

class Screen {
 public:
  static int Width();
  static int Height();
  // Dots per inch of the display; 160 where the system does not know it.
  static float Dpi();
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
  // Device pixels per window point (2 on a high-density display); mouse and
  // touch positions are scaled by it.
  static float PixelsPerPoint();
  static void SetPixelsPerPoint(float ratio);
};

}  // namespace engine
