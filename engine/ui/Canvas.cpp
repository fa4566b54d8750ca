#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

constexpr float kNoClip = 1.0e9f;

struct WalkState {
  float alpha;
  glm::vec4 clip;
  bool interactable;
  bool blocks;
};

void WalkObject(GameObject& object, WalkState state, const std::function<void(const CanvasVisit&)>& visit) {
  if (!object.ActiveSelf()) return;
  if (auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
    state.alpha *= group->Alpha();
    state.interactable = state.interactable && group->Interactable();
    state.blocks = state.blocks && group->BlocksRaycasts();
  }
  if (auto* mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) {
    if (auto* rect = object.GetComponent<RectTransform>()) {
      glm::vec3 c[4];
      rect->GetWorldCorners(c);
      glm::vec2 low = glm::min(glm::min(glm::vec2(c[0]), glm::vec2(c[1])), glm::min(glm::vec2(c[2]), glm::vec2(c[3])));
      glm::vec2 high = glm::max(glm::max(glm::vec2(c[0]), glm::vec2(c[1])), glm::max(glm::vec2(c[2]), glm::vec2(c[3])));
      state.clip = {std::max(state.clip.x, low.x), std::max(state.clip.y, low.y), std::min(state.clip.z, high.x),
                    std::min(state.clip.w, high.y)};
    }
  }
  for (const auto& component : object.Components()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (graphic && graphic->Enabled() && !graphic->IsDestroyed()) {
      visit(CanvasVisit{graphic, state.alpha, state.clip, state.interactable, state.blocks});
    }
  }
  for (Transform* child : object.GetTransform().Children()) WalkObject(child->Owner(), state, visit);
}

}  // namespace

void Canvas::Awake() {
  rect_ = Owner().GetComponent<RectTransform>();
  if (!rect_) rect_ = &Owner().AddComponent<RectTransform>();
  UpdateLayout();
}

void Canvas::OnEnable() { RegisterOverlay(); }
void Canvas::OnDisable() { UnregisterOverlay(); }

RectTransform& Canvas::Rect() const {
  if (!rect_) const_cast<Canvas*>(this)->rect_ = &Owner().AddComponent<RectTransform>();
  return *rect_;
}

float Canvas::ScaleFactor() const {
  if (scaler_.mode == CanvasScaleMode::ConstantPixelSize) return scaler_.scaleFactor;
  const float w = float(Screen::Width()) / scaler_.referenceResolution.x;
  const float h = float(Screen::Height()) / scaler_.referenceResolution.y;
  const float match = std::clamp(scaler_.matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(std::log2(w) * (1.0f - match) + std::log2(h) * match);
}

void Canvas::UpdateLayout() {
  const float scale = ScaleFactor();
  RectTransform& root = Rect();
  root.SetCanvasSize(glm::vec2(float(Screen::Width()), float(Screen::Height())) / scale);
  root.SetPivot({0.5f, 0.5f});
  Transform& t = GetTransform();
  t.SetPosition({float(Screen::Width()) * 0.5f, float(Screen::Height()) * 0.5f, 0.0f});
  t.SetLocalScale({scale, scale, 1.0f});
  t.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  LayoutRebuilder::ForceRebuildLayoutImmediate(root);
}

void Canvas::Walk(const std::function<void(const CanvasVisit&)>& visit) {
  WalkObject(Owner(), WalkState{1.0f, {-kNoClip, -kNoClip, kNoClip, kNoClip}, true, true}, visit);
}

std::vector<Canvas*> Canvas::CanvasesOf(const Scene& scene) {
  std::vector<Canvas*> canvases;
  for (ScreenOverlay* overlay : ScreenOverlay::Enabled()) {
    auto* canvas = dynamic_cast<Canvas*>(overlay);
    if (canvas && &canvas->GetScene() == &scene && canvas->IsActiveAndEnabled()) canvases.push_back(canvas);
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
  return canvases;
}

void Canvas::PrepareOverlay() {
  if (!IsActiveAndEnabled()) return;
  UpdateLayout();
  Walk([](const CanvasVisit& visit) { visit.graphic->Prepare(); });
}

void Canvas::DrawOverlay(SpriteBatch& batch) {
  if (!IsActiveAndEnabled()) return;
  Walk([&batch](const CanvasVisit& visit) {
    batch.SetClipRect(visit.clip);
    visit.graphic->Draw(batch, visit);
  });
  batch.ClearClipRect();
}

}  // namespace engine
