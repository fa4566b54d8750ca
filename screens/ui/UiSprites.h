// The interface's pictures, loaded once with their nine-slice borders and held
// for the run (a sprite's borders are set when it is loaded). Owned by the
// UiKit; every screen and popup takes its pictures from here.
#pragma once

#include <array>

#include "engine/render/Sprite.h"

namespace klondike::ui {

enum class UiSprite {
  PopupPanel,
  ScreenPanel,
  EndGamePanel,
  ButtonConfirm,
  ButtonDeny,
  ButtonWarning,
  ButtonClose,
  PlayButton,
  WideButton,
  RoundButton,
  DrawModeTrack,
  DrawModeMarker,
  SwitchTrackOn,
  SwitchTrackOff,
  SwitchKnob,
  SelectorMarker,
  SelectorFrame,
  IconSettings,
  IconStats,
  IconShare,
  IconMoreGames,
  IconDrawOne,
  IconDrawThree,
  IconVegas,
  IconBack,
  IconClose,
  IconCheck,
  Spinner,  // drawn here: a ring with a fading tail
  Count
};

class UiSprites {
 public:
  // The picture; nullptr when its file is missing (logged once by the library).
  engine::SpritePtr Get(UiSprite sprite);
  static const char* PathOf(UiSprite sprite);

 private:
  std::array<engine::SpritePtr, static_cast<std::size_t>(UiSprite::Count)> loaded_{};
  std::array<bool, static_cast<std::size_t>(UiSprite::Count)> tried_{};
};

}  // namespace klondike::ui
