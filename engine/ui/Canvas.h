// The root of a screen-space UI: its rectangle covers the screen, scaled so that
// a layout made for the reference resolution fits every screen. Each frame it
// lays out its elements (layout groups, then anchored rectangles, parents first)
// and draws them over the cameras in hierarchy order, later siblings on top.
// The event system hit-tests its graphics in the same order.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/ScreenOverlay.h"

namespace engine {

class Graphic;
class RectTransform;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

struct CanvasScaler {
  CanvasScaleMode mode = CanvasScaleMode::ScaleWithScreenSize;
  glm::vec2 referenceResolution{1080.0f, 2220.0f};
  // 0 matches the width, 1 the height, between them a blend (in log space).
  float matchWidthOrHeight = 0.5f;
  float scaleFactor = 1.0f;  // for ConstantPixelSize
};

// One graphic as the canvas walk meets it, with what its parents add.
struct CanvasVisit {
  Graphic* graphic;
  float alpha;          // product of the canvas groups above it
  glm::vec4 clip;       // screen rectangle it is clipped to
  bool interactable;    // no canvas group above it switched interaction off
  bool blocksRaycasts;  // no canvas group above it let rays through
};

class Canvas : public Component, public ScreenOverlay {
 public:
  Canvas() = default;
  explicit Canvas(CanvasScaler scaler) : scaler_(scaler) {}

  const CanvasScaler& Scaler() const { return scaler_; }
  void SetScaler(CanvasScaler scaler) { scaler_ = scaler; }
  // Screen pixels per canvas unit on the current screen.
  float ScaleFactor() const;
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  RectTransform& Rect() const;

  // Fits the root to the screen and lays out every element.
  void UpdateLayout();
  // Every active graphic in drawing order (the last one drawn is on top).
  void Walk(const std::function<void(const CanvasVisit&)>& visit);

  // Enabled root canvases of a scene, lowest sorting order first.
  static std::vector<Canvas*> CanvasesOf(const Scene& scene);

  int OverlayOrder() const override { return sortingOrder_; }
  Scene& OverlayScene() const override { return GetScene(); }
  void PrepareOverlay() override;
  void DrawOverlay(SpriteBatch& batch) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  CanvasScaler scaler_;
  int sortingOrder_ = 0;
  RectTransform* rect_ = nullptr;
};

}  // namespace engine
