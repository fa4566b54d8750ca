// Something drawn over every camera in screen pixels (the UI canvases). The
// Renderer draws the enabled overlays of its scene after the cameras, lowest
// OverlayOrder first; an overlay registers itself while it is enabled.
#pragma once

#include <vector>

namespace engine {

class Scene;
class SpriteBatch;

class ScreenOverlay {
 public:
  virtual ~ScreenOverlay();
  virtual int OverlayOrder() const = 0;
  virtual Scene& OverlayScene() const = 0;
  // Before anything of the frame is drawn: lay out and make the pictures (texts) needed.
  virtual void PrepareOverlay() {}
  // Adds this overlay's quads; the batch projects screen pixels (origin bottom left).
  virtual void DrawOverlay(SpriteBatch& batch) = 0;

  static const std::vector<ScreenOverlay*>& Enabled();

 protected:
  void RegisterOverlay();
  void UnregisterOverlay();
};

}  // namespace engine
