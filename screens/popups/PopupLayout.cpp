#include "screens/popups/PopupLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/popups/PopupEvents.h"

namespace klondike {

namespace {
constexpr float kStartScale = 0.9f;
}

void PopupLayout::Show() {
  shown_ = true;
  ScheduleSync();
}

void PopupLayout::Hide() {
  shown_ = false;
  if (auto* events = Owner().GetComponent<PopupEvents>()) events->ClearActions();
  ScheduleSync();
}

void PopupLayout::ScheduleSync() {
  if (syncPending_) return;
  syncPending_ = true;
  GetScene().Defer(
      [this] {
        syncPending_ = false;
        Owner().SetActive(shown_);
      },
      this);
}

void PopupLayout::OnEnable() {
  appearTime_ = 0.0f;
  ShowAppearance(0.0f);
}

void PopupLayout::Update() {
  if (appearTime_ >= APPEAR_SECONDS) return;
  appearTime_ = std::min(APPEAR_SECONDS, appearTime_ + GetScene().GetTime().UnscaledDeltaTime());
  ShowAppearance(appearTime_ / APPEAR_SECONDS);
}

void PopupLayout::ShowAppearance(float progress) {
  if (auto* group = Owner().GetComponent<engine::CanvasGroup>()) {
    group->SetAlpha(engine::EaseValue(engine::Ease::OutQuad, progress));
  }
  engine::Transform& panel = panel_ ? *panel_ : GetTransform();
  const float scale = kStartScale + (1.0f - kStartScale) * engine::EaseValue(engine::Ease::OutBack, progress);
  panel.SetLocalScale({scale, scale, 1.0f});
}

}  // namespace klondike
