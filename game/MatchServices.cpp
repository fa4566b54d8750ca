#include "game/MatchServices.h"

#include "game/ICameraAnimation.h"
#include "game/IConfigurationLoader.h"
#include "game/IEndGameAnimation.h"
#include "game/IEndGameScreenEvents.h"
#include "game/IGameRating.h"
#include "game/IGameScoreAnimation.h"
#include "game/IGameScreenEvents.h"
#include "game/IGameScreenView.h"
#include "game/IInputSwitches.h"
#include "game/IMatchSounds.h"
#include "game/IMatchTriggers.h"
#include "game/InstantMatchAnimation.h"

namespace klondike {

namespace {

class NoGameScreenView : public IGameScreenView {
 public:
  void SetMovementsHUDEnabled(bool) override {}
  void SetTipVisibility(bool) override {}
  void SetMagicWandVisibility(bool) override {}
  void SetUndoVisibility(bool) override {}
  void SetMagicWandEnabled(bool) override {}
  void SetAutoCompleteButtonEnabled(bool) override {}
  void SetBottomPanelEnabled(bool) override {}
  void SetStandardBannerBackgroundEnabled(bool) override {}
  void UpdateMovementsText(int) override {}
  void UpdateTimerText(float) override {}
  void UpdateScoreText(int) override {}
  void ResetHUD() override {}
  void SetMagicWandRemainingQuantity(const std::string&) override {}
  glm::vec3 TipIconPosition() const override { return glm::vec3(0.0f); }
  glm::vec3 MagicWandIconPosition() const override { return glm::vec3(0.0f); }
  glm::vec3 UndoIconPosition() const override { return glm::vec3(0.0f); }
};

class NoGameScreenEvents : public IGameScreenEvents {
 public:
  void ShowAutoCompletePopup() override {}
  void ShowNoMoreValidMovesMagicWand() override {}
  void ShowNoMoreTips() override {}
  void ShowNoMoreMovementsToUndo() override {}
  void ShowLostTable(int, Action) override {}
  // A transition of no length: it starts and ends at once.
  void OnEndGame(Action start, Action end) override {
    if (start) start();
    if (end) end();
  }
};

class NoEndGameScreenEvents : public IEndGameScreenEvents {
 public:
  void LoadResults(const MatchResults&) override {}
  void ShowNewRecordMark() override {}
  void OnUpdateCurrentScore(int) override {}
};

class NoRating : public IGameRating {
 public:
  void IncrementMatchEndOrLeaveGame() override {}
  void ShowRatingPopupIfNeeds(ScreenID) override {}
};

class StillCamera : public ICameraAnimation {
 public:
  void EnterIn2DMode() override {}
  void ResetCamera() override {}
};

class NoScoreAnimation : public IGameScoreAnimation {
 public:
  void StartAnimation(glm::vec3, int, int) override {}
  void Clear() override {}
};

class NoCelebration : public IEndGameAnimation {
 public:
  void PrepareRandomEndGameAnimation(Deck&) override {}
  void StartRandomEndGameAnimation(Deck&, TableSpots&) override {}
  void Clear() override {}
};

class Silence : public IMatchSounds {
 public:
  void PlayShuffleCards() override {}
  void PlayDistributeCards() override {}
  void PlayRevealPilesTopCards() override {}
  void PlayMagicWandClick() override {}
  void PlayMagicWandCardReveal() override {}
};

class NoTriggers : public IMatchTriggers {
 public:
  void ExecuteTrigger(const std::string&, const std::optional<TriggerParameterMap>&) override {}
};

class NoSwitches : public IInputSwitches {
 public:
  void EnableUIInput() override {}
  void DisableUIInput() override {}
  void EnableCardInput() override {}
  void DisableCardInput() override {}
};

class StoredSettingsOnly : public IConfigurationLoader {
 public:
  void LoadConfiguration() override {}
};

}  // namespace

MatchServices MatchServices::WithDefaults() const {
  static InstantMatchAnimation instantShows;
  static NoGameScreenView noView;
  static NoGameScreenEvents noEvents;
  static NoEndGameScreenEvents noEndGameEvents;
  static NoRating noRating;
  static StillCamera stillCamera;
  static NoScoreAnimation noScoreAnimation;
  static NoCelebration noCelebration;
  static Silence silence;
  static NoTriggers noTriggers;
  static NoSwitches noSwitches;
  static StoredSettingsOnly storedSettingsOnly;
  MatchServices services = *this;
  if (!services.makeMatchAnimation) {
    services.makeMatchAnimation = [](const Table&) -> IMatchAnimation& { return instantShows; };
  }
  if (!services.gameScreenView) services.gameScreenView = &noView;
  if (!services.gameScreenEvents) services.gameScreenEvents = &noEvents;
  if (!services.endGameScreenEvents) services.endGameScreenEvents = &noEndGameEvents;
  if (!services.gameRating) services.gameRating = &noRating;
  if (!services.cameraAnimation) services.cameraAnimation = &stillCamera;
  if (!services.gameScoreAnimation) services.gameScoreAnimation = &noScoreAnimation;
  if (!services.endGameAnimation) services.endGameAnimation = &noCelebration;
  if (!services.sounds) services.sounds = &silence;
  if (!services.triggers) services.triggers = &noTriggers;
  if (!services.inputSwitches) services.inputSwitches = &noSwitches;
  if (!services.configurationLoader) services.configurationLoader = &storedSettingsOnly;
  return services;
}

}  // namespace klondike
