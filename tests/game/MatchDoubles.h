// Stand-ins for what the match handler calls above it, each recording what it
// heard, for the match handler's tests. Services() hands them to the table
// builder; the shows complete at once (the instant ones) and let a test look
// in just before the deal.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "game/ICameraAnimation.h"
#include "game/IEndGameAnimation.h"
#include "game/IEndGameScreenEvents.h"
#include "game/IGameRating.h"
#include "game/IGameScoreAnimation.h"
#include "game/IGameScreenEvents.h"
#include "game/IGameScreenView.h"
#include "game/IInputSwitches.h"
#include "game/IMatchTriggers.h"
#include "game/InstantMatchAnimation.h"
#include "game/MatchServices.h"

namespace klondike::testing {

struct RecordingTriggers : IMatchTriggers {
  struct Sent {
    std::string name;
    std::optional<TriggerParameterMap> params;
  };
  std::vector<Sent> sent;
  void ExecuteTrigger(const std::string& name, const std::optional<TriggerParameterMap>& params) override {
    sent.push_back({name, params});
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Sent& s : sent) names.push_back(s.name);
    return names;
  }
};

struct RecordingView : IGameScreenView {
  std::vector<std::string> wandsLeft;
  std::optional<bool> wandEnabled, bottomPanel, autoCompleteButton, banner;
  int movementsText = -1;
  int scoreText = 0;
  int resets = 0;
  void SetMovementsHUDEnabled(bool) override {}
  void SetTipVisibility(bool) override {}
  void SetMagicWandVisibility(bool) override {}
  void SetUndoVisibility(bool) override {}
  void SetMagicWandEnabled(bool enabled) override { wandEnabled = enabled; }
  void SetAutoCompleteButtonEnabled(bool enabled) override { autoCompleteButton = enabled; }
  void SetBottomPanelEnabled(bool enabled) override { bottomPanel = enabled; }
  void SetStandardBannerBackgroundEnabled(bool enabled) override { banner = enabled; }
  void UpdateMovementsText(int movements) override { movementsText = movements; }
  void UpdateTimerText(float) override {}
  void UpdateScoreText(int score) override { scoreText = score; }
  void ResetHUD() override { ++resets; }
  void SetMagicWandRemainingQuantity(const std::string& text) override { wandsLeft.push_back(text); }
  glm::vec3 TipIconPosition() const override { return {101.0f, 50.0f, 0.0f}; }
  glm::vec3 MagicWandIconPosition() const override { return {202.0f, 50.0f, 0.0f}; }
  glm::vec3 UndoIconPosition() const override { return {303.0f, 50.0f, 0.0f}; }
};

struct RecordingScreenEvents : IGameScreenEvents {
  int autoCompleteOffers = 0, noWandMove = 0, noTips = 0, nothingToUndo = 0, endGames = 0;
  void ShowAutoCompletePopup() override { ++autoCompleteOffers; }
  void ShowNoMoreValidMovesMagicWand() override { ++noWandMove; }
  void ShowNoMoreTips() override { ++noTips; }
  void ShowNoMoreMovementsToUndo() override { ++nothingToUndo; }
  // The last lost-table notice: its undo presses and its undo.
  std::vector<std::pair<int, Action>> lostTables;
  void ShowLostTable(int undoPresses, Action undo) override { lostTables.emplace_back(undoPresses, std::move(undo)); }
  void OnEndGame(Action start, Action end) override {
    ++endGames;
    start();
    end();
  }
};

struct RecordingEndGame : IEndGameScreenEvents {
  std::optional<MatchResults> results;
  bool newRecord = false;
  std::vector<int> countedScores;
  void LoadResults(const MatchResults& r) override { results = r; }
  void ShowNewRecordMark() override { newRecord = true; }
  void OnUpdateCurrentScore(int score) override { countedScores.push_back(score); }
};

struct RecordingRating : IGameRating {
  int counted = 0;
  std::vector<ScreenID> askedOver;
  void IncrementMatchEndOrLeaveGame() override { ++counted; }
  void ShowRatingPopupIfNeeds(ScreenID screen) override { askedOver.push_back(screen); }
};

struct RecordingBalloon : IGameScoreAnimation {
  struct Start {
    glm::vec3 origin;
    int from;
    int to;
  };
  std::vector<Start> starts;
  int clears = 0;
  void StartAnimation(glm::vec3 origin, int from, int to) override { starts.push_back({origin, from, to}); }
  void Clear() override { ++clears; }
};

struct RecordingCelebration : IEndGameAnimation {
  int prepared = 0, started = 0;
  void PrepareRandomEndGameAnimation(Deck&) override { ++prepared; }
  void StartRandomEndGameAnimation(Deck&, TableSpots&) override { ++started; }
  void Clear() override {}
};

struct RecordingCamera : ICameraAnimation {
  int flatViews = 0, resets = 0;
  void EnterIn2DMode() override { ++flatViews; }
  void ResetCamera() override { ++resets; }
};

struct RecordingSwitches : IInputSwitches {
  bool ui = true, card = true;
  void EnableUIInput() override { ui = true; }
  void DisableUIInput() override { ui = false; }
  void EnableCardInput() override { card = true; }
  void DisableCardInput() override { card = false; }
};

struct RecordingShows : InstantMatchAnimation {
  std::function<void()> beforeDeal;
  std::vector<glm::vec3> glints;
  void DistributeCardsOnTable(std::vector<Card*> cards, Stock& stock, std::vector<Pile*> piles, Action start,
                              Action end) override {
    if (beforeDeal) beforeDeal();
    InstantMatchAnimation::DistributeCardsOnTable(std::move(cards), stock, std::move(piles), std::move(start),
                                                  std::move(end));
  }
  void ShowCardGlint(glm::vec3 position) override { glints.push_back(position); }
  // The tips shown: a card tip's cards (top first) and destination; stock tips.
  std::vector<std::pair<std::vector<Card*>, TableSpot*>> cardTips;
  int stockTips = 0;
  void ShowCardTip(std::vector<Card*> cards, TableSpot& destination, Action end) override {
    cardTips.emplace_back(cards, &destination);
    InstantMatchAnimation::ShowCardTip(std::move(cards), destination, std::move(end));
  }
  void ShowStockTip(Stock& stock, Action end) override {
    ++stockTips;
    InstantMatchAnimation::ShowStockTip(stock, std::move(end));
  }
};

struct MatchDoubles {
  RecordingTriggers triggers;
  RecordingView view;
  RecordingScreenEvents events;
  RecordingEndGame endGame;
  RecordingRating rating;
  RecordingBalloon balloon;
  RecordingCelebration celebration;
  RecordingCamera camera;
  RecordingSwitches switches;
  RecordingShows shows;

  MatchServices Services() {
    return {.makeMatchAnimation = [this](const Table&) -> IMatchAnimation& { return shows; },
            .gameScreenView = &view,
            .gameScreenEvents = &events,
            .endGameScreenEvents = &endGame,
            .gameRating = &rating,
            .cameraAnimation = &camera,
            .gameScoreAnimation = &balloon,
            .endGameAnimation = &celebration,
            .triggers = &triggers,
            .inputSwitches = &switches};
  }
};

}  // namespace klondike::testing
