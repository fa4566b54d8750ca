#include "screens/SFXScreenSounds.h"

#include "audio/SFXRepository.h"

namespace klondike {

void SFXScreenSounds::PlayGenericButtonClick() { SFXRepository::PlayGenericButtonClick(); }

void SFXScreenSounds::PlayShowHideLayeredScreen() { SFXRepository::PlayShowHideLayeredScreen(); }

}  // namespace klondike
