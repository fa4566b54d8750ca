#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

bool TakesPart(const Transform& child) {
  if (!child.Owner().ActiveSelf()) return false;
  if (!child.Owner().GetComponent<RectTransform>()) return false;
  auto* element = child.Owner().GetComponent<LayoutElement>();
  return !(element && element->IgnoreLayout());
}

float HeightOf(const Transform& child) {
  if (auto* element = child.Owner().GetComponent<LayoutElement>()) {
    if (element->PreferredHeight() >= 0.0f) return element->PreferredHeight();
  }
  return child.Owner().GetComponent<RectTransform>()->Height();
}

}  // namespace

float VerticalLayoutGroup::PreferredHeight() const {
  float height = padding_.top + padding_.bottom;
  int count = 0;
  for (Transform* child : GetTransform().Children()) {
    if (!TakesPart(*child)) continue;
    height += HeightOf(*child);
    ++count;
  }
  if (count > 1) height += spacing_ * float(count - 1);
  return height;
}

float VerticalLayoutGroup::Arrange() {
  auto* own = Owner().GetComponent<RectTransform>();
  if (!own) return 0.0f;
  const float width = own->Width();
  float y = padding_.top;
  bool first = true;
  for (Transform* child : GetTransform().Children()) {
    if (!TakesPart(*child)) continue;
    auto* rect = child->Owner().GetComponent<RectTransform>();
    const float h = HeightOf(*child);
    if (!first) y += spacing_;
    first = false;
    // Anchored to the top-left corner, placed by its pivot.
    rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    const float w = controlWidth_ ? width - padding_.left - padding_.right : rect->Width();
    rect->SetSizeDelta({w, h});
    const glm::vec2 pivot = rect->Pivot();
    rect->SetAnchoredPosition({padding_.left + pivot.x * w, -y - (1.0f - pivot.y) * h});
    y += h;
  }
  return y + padding_.bottom;
}

void ContentSizeFitter::Fit() {
  auto* own = Owner().GetComponent<RectTransform>();
  auto* layout = Owner().GetComponent<VerticalLayoutGroup>();
  if (!own || !layout) return;
  own->SetSizeWithCurrentAnchors(1, layout->PreferredHeight());
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  std::vector<VerticalLayoutGroup*> layouts = root.Owner().GetComponentsInChildren<VerticalLayoutGroup>();
  // Twice: inner sizes settle first, then outer widths reach the inner layouts.
  for (int pass = 0; pass < 2; ++pass) {
    for (auto it = layouts.rbegin(); it != layouts.rend(); ++it) {
      if (!(*it)->IsActiveAndEnabled()) continue;
      if (auto* fitter = (*it)->Owner().GetComponent<ContentSizeFitter>()) fitter->Fit();
      (*it)->Arrange();
    }
  }
  for (RectTransform* rect : root.Owner().GetComponentsInChildren<RectTransform>()) rect->ApplyLayout();
}

}  // namespace engine
