// The game screen's HUD as the match drives it: the movement counter with its
// singular or plural label, the clock, the score, the three tools (their
// buttons shown by the edition, their icons dimmed when disabled) with the
// magic wand's remaining uses, the auto-complete button in place of the
// tools, the bottom panel's slide and the advert banner's strip. On the game
// screen's object, made by its builder; the match handler calls it.
#pragma once

#include <string>

#include "game/IGameScreenView.h"
#include "screens/ViewHandler.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace klondike {

// The parts the builder made; every pointer is set.
struct GameScreenViewParts {
  engine::Text* movementsText = nullptr;
  engine::Text* movementsLabelText = nullptr;
  engine::Text* timerText = nullptr;
  engine::Text* timerLabelText = nullptr;
  engine::Text* scoreLabelText = nullptr;
  engine::Text* scoreText = nullptr;
  engine::GameObject* toolsContainer = nullptr;
  engine::GameObject* autoCompleteContainer = nullptr;
  engine::Image* toolsBackgroundImage = nullptr;
  engine::Image* tipImage = nullptr;
  engine::Image* magicWandImage = nullptr;
  engine::Text* magicWandRemainingQuantity = nullptr;
  engine::Image* undoImage = nullptr;
  engine::Button* tipButton = nullptr;
  engine::Button* magicWandButton = nullptr;
  engine::Button* undoButton = nullptr;
  engine::Image* menuBackgroundImage = nullptr;
  engine::Image* menuImage = nullptr;
  engine::RectTransform* bottomPanel = nullptr;
  engine::RectTransform* standardBannerBackground = nullptr;
};

class GameScreenViewHandler : public ViewHandler, public IGameScreenView {
 public:
  static constexpr float DISABLED_ICON_ALPHA = 0.5f;

  explicit GameScreenViewHandler(GameScreenViewParts parts) : parts_(parts) {}

  void LoadStaticTexts() override;

  void SetMovementsHUDEnabled(bool enabled) override;
  void SetTipVisibility(bool visible) override;
  void SetMagicWandVisibility(bool visible) override;
  void SetUndoVisibility(bool visible) override;
  void SetTipEnabled(bool enabled);
  void SetMagicWandEnabled(bool enabled) override;
  void SetUndoEnabled(bool enabled);
  void SetAutoCompleteButtonEnabled(bool enabled) override;
  void SetBottomPanelEnabled(bool enabled) override;
  void SetStandardBannerBackgroundEnabled(bool enabled) override;

  // Nothing while the edition hides the counter; 0 and 1 read as singular.
  void UpdateMovementsText(int movements) override;
  void UpdateTimerText(float elapsedTimeInSeconds) override;
  void UpdateScoreText(int score) override;
  void ResetHUD() override;
  void SetMagicWandRemainingQuantity(const std::string& text) override;

  engine::Image& TipIcon() const { return *parts_.tipImage; }
  engine::Image& MagicWandIcon() const { return *parts_.magicWandImage; }
  engine::Image& UndoIcon() const { return *parts_.undoImage; }
  // The icons' middles in screen pixels, where a tool's cost rises from.
  glm::vec3 TipIconPosition() const override;
  glm::vec3 MagicWandIconPosition() const override;
  glm::vec3 UndoIconPosition() const override;

  const GameScreenViewParts& Parts() const { return parts_; }

 private:
  GameScreenViewParts parts_;
};

}  // namespace klondike
