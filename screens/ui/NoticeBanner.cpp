#include "screens/ui/NoticeBanner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ui/UiKit.h"

namespace klondike::ui {

NoticeBanner& NoticeBanner::Build(UiKit& kit, engine::Transform& parent) {
  engine::Image& plate = kit.Picture(parent, "Notice", UiSprite::RoundButton,
                                     UiRect::At({0.5f, 0.0f}, {0.0f, 200.0f}, {940.0f, 200.0f}, {0.5f, 0.0f}));
  auto& group = plate.Owner().AddComponent<engine::CanvasGroup>();
  group.SetAlpha(0.0f);
  group.SetBlocksRaycasts(false);
  kit.Picture(plate.GetTransform(), "Check", UiSprite::IconCheck,
              kit.Place(UiRect::At({0.0f, 0.5f}, {90.0f, 4.0f}, {72.0f, 72.0f})))
      .SetColor(UiColors::Accent);
  engine::Text& text = kit.Label(plate.GetTransform(), "Text",
                                 {.role = UiTextRole::Caption, .color = UiColors::White, .align = UiAlign::Start, .wrap = true},
                                 kit.Place(UiRect::Stretch(150.0f, 24.0f, 60.0f, 28.0f)));
  auto& banner = plate.Owner().AddComponent<NoticeBanner>(group, text);
  plate.Owner().SetActive(false);
  return banner;
}

void NoticeBanner::Show(std::string text) {
  text_.SetText(std::move(text));
  shownFor_ = 0.0f;
  group_.SetAlpha(0.0f);
  Owner().SetActive(true);
}

void NoticeBanner::Update() {
  if (shownFor_ < 0.0f) return;
  shownFor_ += GetScene().GetTime().UnscaledDeltaTime();
  const float total = FADE_SECONDS * 2.0f + HOLD_SECONDS;
  if (shownFor_ >= total) {
    shownFor_ = -1.0f;
    Owner().SetActive(false);
    return;
  }
  const float in = std::min(1.0f, shownFor_ / FADE_SECONDS);
  const float out = std::min(1.0f, (total - shownFor_) / FADE_SECONDS);
  group_.SetAlpha(std::min(in, out));
}

}  // namespace klondike::ui
