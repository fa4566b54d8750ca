// The interface's two sounds played by the game's sound effects
// (SFXRepository): what the composition root gives the screens. Silent while
// no repository is in the scene, as the repository's operations are.
#pragma once

#include "screens/IScreenSounds.h"

namespace klondike {

class SFXScreenSounds final : public IScreenSounds {
 public:
  void PlayGenericButtonClick() override;
  void PlayShowHideLayeredScreen() override;
};

}  // namespace klondike
