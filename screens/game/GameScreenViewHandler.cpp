#include "screens/game/GameScreenViewHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "persistence/TimeUtils.h"
#include "screens/game/GameHUDAnimations.h"
#include "settings/GameStringsLoader.h"

namespace klondike {
namespace {

void SetIconEnabled(engine::Image& icon, bool enabled) {
  icon.SetAlpha(enabled ? 1.0f : GameScreenViewHandler::DISABLED_ICON_ALPHA);
}

void SetText(engine::Text& text, std::string value) {
  if (text.GetText() != value) text.SetText(std::move(value));
}

glm::vec3 MiddleOf(const engine::Image& icon) {
  glm::vec3 corners[4];
  icon.Owner().GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
  return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace

void GameScreenViewHandler::LoadStaticTexts() {
  const GameStrings& strings = GameStringsLoader::GetGameStrings();
  SetText(*parts_.scoreLabelText, strings.AbreviatedScore);
  SetText(*parts_.timerLabelText, strings.Time);
}

void GameScreenViewHandler::SetMovementsHUDEnabled(bool enabled) {
  parts_.movementsText->Owner().SetActive(enabled);
  parts_.movementsLabelText->Owner().SetActive(enabled);
}

void GameScreenViewHandler::SetTipVisibility(bool visible) { parts_.tipButton->Owner().SetActive(visible); }
void GameScreenViewHandler::SetMagicWandVisibility(bool visible) { parts_.magicWandButton->Owner().SetActive(visible); }
void GameScreenViewHandler::SetUndoVisibility(bool visible) { parts_.undoButton->Owner().SetActive(visible); }

void GameScreenViewHandler::SetTipEnabled(bool enabled) { SetIconEnabled(*parts_.tipImage, enabled); }
void GameScreenViewHandler::SetMagicWandEnabled(bool enabled) { SetIconEnabled(*parts_.magicWandImage, enabled); }
void GameScreenViewHandler::SetUndoEnabled(bool enabled) { SetIconEnabled(*parts_.undoImage, enabled); }

void GameScreenViewHandler::SetAutoCompleteButtonEnabled(bool enabled) {
  parts_.toolsContainer->SetActive(!enabled);
  parts_.autoCompleteContainer->SetActive(enabled);
}

void GameScreenViewHandler::SetBottomPanelEnabled(bool enabled) {
  if (enabled) {
    GameHUDAnimations().ShowBottomPanel(*parts_.bottomPanel, *parts_.standardBannerBackground);
  } else {
    GameHUDAnimations().HideBottomPanel(*parts_.bottomPanel, *parts_.standardBannerBackground);
  }
}

void GameScreenViewHandler::SetStandardBannerBackgroundEnabled(bool enabled) {
  parts_.standardBannerBackground->Owner().SetActive(enabled);
}

void GameScreenViewHandler::UpdateMovementsText(int movements) {
  if (!parts_.movementsText->Owner().ActiveSelf()) return;
  SetText(*parts_.movementsText, std::to_string(movements));
  const GameStrings& strings = GameStringsLoader::GetGameStrings();
  SetText(*parts_.movementsLabelText, movements >= 2 ? strings.Movements : strings.Movement);
}

void GameScreenViewHandler::UpdateTimerText(float elapsedTimeInSeconds) {
  SetText(*parts_.timerText, TimeUtils::TimeInSecondsToString(elapsedTimeInSeconds));
}

void GameScreenViewHandler::UpdateScoreText(int score) { SetText(*parts_.scoreText, std::to_string(score)); }

void GameScreenViewHandler::ResetHUD() {
  SetAutoCompleteButtonEnabled(false);
  UpdateMovementsText(0);
  UpdateTimerText(0.0f);
  UpdateScoreText(0);
}

void GameScreenViewHandler::SetMagicWandRemainingQuantity(const std::string& text) {
  SetText(*parts_.magicWandRemainingQuantity, text);
}

glm::vec3 GameScreenViewHandler::TipIconPosition() const { return MiddleOf(*parts_.tipImage); }
glm::vec3 GameScreenViewHandler::MagicWandIconPosition() const { return MiddleOf(*parts_.magicWandImage); }
glm::vec3 GameScreenViewHandler::UndoIconPosition() const { return MiddleOf(*parts_.undoImage); }

}  // namespace klondike
