#include "screens/main/MainScreenViewHandler.h"

#include "engine/core/GameObject.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/controls/CustomToggle.h"
#include "screens/controls/UIDrawModeSelector.h"
#include "screens/main/MainScreenArt.h"
#include "screens/ui/UiText.h"
#include "settings/GameStringsLoader.h"
#include "settings/ProjectConfiguration.h"

namespace klondike {

void MainScreenViewHandler::Awake() {
  logoPath_ = MainScreenArt::LogoPathFor(parts_.logoResources, engine::DeviceInfo::Language());
  if (logoPath_) parts_.logo->SetSprite(engine::SpriteLibrary::Load(*logoPath_));
  parts_.moreGamesButton->Owner().SetActive(ProjectConfiguration::GameFlavor().HasStoreReference);
}

void MainScreenViewHandler::LoadStaticTexts() {
  const GameStrings& strings = GameStringsLoader::GetGameStrings();
  parts_.moreGamesButtonText->SetText(ui::UiText::UpperCase(strings.MoreGames));
  parts_.drawOneModeText->SetText(strings.DrawOne);
  parts_.drawThreeModeText->SetText(strings.DrawThree);
  parts_.vegasModeText->SetText(strings.VegasMode);
  parts_.singleplayerButtonText->SetText(strings.PlaySingleplayer);
}

void MainScreenViewHandler::ApplyMorningTheme() {
  parts_.cityNightWindows->Owner().SetActive(false);
  parts_.screenBackground->SetColor(parts_.morningThemeColor);
}

void MainScreenViewHandler::ApplyNightTheme() {
  parts_.cityNightWindows->Owner().SetActive(true);
  parts_.screenBackground->SetColor(parts_.nightThemeColor);
}

void MainScreenViewHandler::SelectDrawMode(DrawMode drawMode) { parts_.drawModeSelector->SelectDrawMode(drawMode); }

void MainScreenViewHandler::SelectDrawMode(int drawMode) { parts_.drawModeSelector->SelectDrawMode(drawMode); }

void MainScreenViewHandler::SetDrawModeSelectorListener(std::function<void(DrawMode)> action) {
  parts_.drawModeSelector->SetUpdateListener(std::move(action));
}

void MainScreenViewHandler::SelectVegasModeEnable(bool enable) { parts_.vegasToggle->UpdateToggle(enable); }

void MainScreenViewHandler::SetVegasModeToggleListener(std::function<void(bool)> action) {
  parts_.vegasToggle->SetToggleUpdateListener(std::move(action));
}

void MainScreenViewHandler::setDefaultValues(DrawMode drawMode, bool vegasMode) {
  SelectDrawMode(drawMode);
  SelectVegasModeEnable(vegasMode);
}

}  // namespace klondike
