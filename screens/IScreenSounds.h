// The two sounds of the interface: the generic button click (popup buttons,
// the main screen's play, draw-mode and more-games buttons) and the sound of a
// layered screen opening or closing (the navigator). The composition root
// passes the game's sound effects; NoScreenSounds is silent (tools, tests
// that do not listen).
#pragma once

namespace klondike {

class IScreenSounds {
 public:
  virtual ~IScreenSounds() = default;
  virtual void PlayGenericButtonClick() = 0;
  virtual void PlayShowHideLayeredScreen() = 0;
};

class NoScreenSounds final : public IScreenSounds {
 public:
  void PlayGenericButtonClick() override {}
  void PlayShowHideLayeredScreen() override {}
};

}  // namespace klondike
