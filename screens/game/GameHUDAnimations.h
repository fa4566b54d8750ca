// Slides the HUD's bottom panel (the tools) in above the advert banner's strip,
// or out below the screen's bottom edge, in BOTTOM_PANEL_SECONDS. A plain
// object without state: the game screen's view makes one for every change.
#pragma once

#include <functional>

namespace engine {
class RectTransform;
}

namespace klondike {

class GameHUDAnimations {
 public:
  static constexpr float BOTTOM_PANEL_SECONDS = 0.2f;

  // To the banner strip's height while the strip is on, else to the bottom edge.
  void ShowBottomPanel(engine::RectTransform& bottomPanel, engine::RectTransform& standardBannerBackground);
  // Its own height below its anchor.
  void HideBottomPanel(engine::RectTransform& bottomPanel, engine::RectTransform& standardBannerBackground);

 private:
  // A slide still running is replaced, so the panel ends where it was last sent.
  void StartBottomPanelAnimation(engine::RectTransform& bottomPanel, engine::RectTransform& standardBannerBackground,
                                 float toPositionY, std::function<void()> onComplete);
};

}  // namespace klondike
