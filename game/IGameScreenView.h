// The game screen's HUD as the match drives it: the movement counter, the
// clock and the score, the three tools with the magic wand's remaining uses,
// the auto-complete button, the bottom panel and the advert banner's strip.
// The game screen's view implements it; the match handler calls it. Until the
// screen exists, the scene logs the calls, and the match's default does nothing.
#pragma once

#include <string>

#include <glm/glm.hpp>

namespace klondike {

class IGameScreenView {
 public:
  virtual ~IGameScreenView() = default;

  virtual void SetMovementsHUDEnabled(bool enabled) = 0;
  virtual void SetTipVisibility(bool visible) = 0;
  virtual void SetMagicWandVisibility(bool visible) = 0;
  virtual void SetUndoVisibility(bool visible) = 0;
  virtual void SetMagicWandEnabled(bool enabled) = 0;
  // True puts the auto-complete button in place of the tools.
  virtual void SetAutoCompleteButtonEnabled(bool enabled) = 0;
  // The panel with the tools slides in or out.
  virtual void SetBottomPanelEnabled(bool enabled) = 0;
  virtual void SetStandardBannerBackgroundEnabled(bool enabled) = 0;

  virtual void UpdateMovementsText(int movements) = 0;
  virtual void UpdateTimerText(float elapsedTimeInSeconds) = 0;
  virtual void UpdateScoreText(int score) = 0;
  // No auto-complete button, 0 movements, a zero clock, score 0.
  virtual void ResetHUD() = 0;
  virtual void SetMagicWandRemainingQuantity(const std::string& text) = 0;

  // Where the tools' icons are, in the HUD's space: the score animation of a
  // tool's cost starts there.
  virtual glm::vec3 TipIconPosition() const = 0;
  virtual glm::vec3 MagicWandIconPosition() const = 0;
  virtual glm::vec3 UndoIconPosition() const = 0;
};

}  // namespace klondike
