/*
 * Slides the bottom panel vertically between a shown and a hidden height. Both public methods only
 * work out the target y and pass it to StartBottomPanelAnimation, which runs the tween.
 */
#include "screens/game/GameHUDAnimations.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace klondike {

void GameHUDAnimations::ShowBottomPanel(engine::RectTransform& bottomPanel,
                                        engine::RectTransform& standardBannerBackground) {
  // A strip 90 high that is switched on gives y = 90; switched off, its height is ignored and y =
  // 0.
  const float y = standardBannerBackground.Owner().ActiveSelf() ? standardBannerBackground.Height() : 0.0f;
  StartBottomPanelAnimation(bottomPanel, standardBannerBackground, y, nullptr);
}

void GameHUDAnimations::HideBottomPanel(engine::RectTransform& bottomPanel,
                                        engine::RectTransform& standardBannerBackground) {
  StartBottomPanelAnimation(bottomPanel, standardBannerBackground, -bottomPanel.Height(), nullptr);
}

void GameHUDAnimations::StartBottomPanelAnimation(engine::RectTransform& bottomPanel, engine::RectTransform&,
                                                  float toPositionY, std::function<void()> onComplete) {
  engine::GameObject& panel = bottomPanel.Owner();
  engine::TweenEngine& tweens = panel.GetScene().Tweens();
  // Without this, an earlier slide would go on writing the position too. Starting from the current
  // position avoids a jump when a slide is cut short.
  tweens.Kill(panel);
  const glm::vec3 from = bottomPanel.AnchoredPosition3D();
  auto handle = bottomPanel.WeakSelf<engine::RectTransform>();
  tweens.Vector3(
      &panel, from, {from.x, toPositionY, from.z},
      [handle](glm::vec3 position) {
        // The weak handle makes a late step do nothing once the panel is destroyed.
        if (auto rect = handle.lock()) rect->SetAnchoredPosition3D(position);
      },
      {.duration = BOTTOM_PANEL_SECONDS, .onComplete = std::move(onComplete)});
}

}  // namespace klondike
