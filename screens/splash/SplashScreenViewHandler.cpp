#include "screens/splash/SplashScreenViewHandler.h"

#include "engine/ui/Text.h"
#include "screens/ui/UiText.h"
#include "settings/GameStringsLoader.h"

namespace klondike {

void SplashScreenViewHandler::LoadStaticTexts() {
  textLoading_.SetText(ui::UiText::UpperCase(GameStringsLoader::GetGameStrings().Loading));
}

}  // namespace klondike
