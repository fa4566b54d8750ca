// Runs the match: starts a new match (a new seed), a restarted one (the same
// seed) or a resumed one (from the saved game), chains the opening show
// through the shows' completions, wires the spots, the scoring and the solver
// to itself at every start, serves the game screen's tools (tip, magic wand,
// undo, auto-complete), saves the game after every completed step, leaves a
// match, and ends it when the four foundations are full. One component on the
// "GameHandler" object, beside the scoring, the movement history, the solver
// and the timer, made and wired by the table builder; the game screen calls
// it. Its object is switched off between matches (it switches itself off at
// its first frame) and on by the game screen while a match is played.
//
// Index: starting (new, restart, resume, the opening show); the listeners and
// saving; the tools; leaving; the end of a match; trigger parameters; the
// score balloon's origin; host events.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/GameScoringType.h"
#include "game/HostEvent.h"
#include "game/IGameTimeLimit.h"
#include "game/IMatchTriggers.h"
#include "game/MatchServices.h"
#include "game/PlayerMode.h"
#include "game/PlayerMovementType.h"
#include "game/ScreenID.h"
#include "game/solver/HonestHint.h"
#include "game/solver/WinnableDeals.h"
#include "persistence/MatchResults.h"
#include "persistence/SavedGame.h"

namespace klondike {

class Deck;
class GameScoreHandler;
class GameTimeController;
class IMatchAnimation;
class PlayerMovementHandler;
class Solutioner;
class TableSpots;

class GameHandler : public engine::Component, public IGameTimeLimit {
 public:
  using Action = std::function<void()>;

  static constexpr int MAX_MAGIC_WAND_USE = 3;
  static constexpr float END_GAME_DELAY = 0.2f;
  static constexpr float SCORE_COUNT_UP_SECONDS = 0.6f;
  static constexpr const char* EVENT_DISPATCHER_TAG = "[EventDispatcher] -> ";
  static constexpr const char* RVBannerEventOnPresentScreen = "BannerEvent_OnPresentScreen";
  static constexpr const char* RVBannerEventOnDismissScreen = "BannerEvent_OnDismissScreen";
  static constexpr const char* FULLSCREEN_AD_TYPE = "fullscreen";

  // Presses of the magic-wand button in this match, used or not (the game
  // screen counts them); stored in the saved game and sent with some triggers.
  int MagicWandClicks = 0;
  // The resume of a freeze for a banner screen, while one is held (see notifyEvent).
  Action RVBannerEventOnDismissScreenAction;

  // --- wiring, by the table builder before the creation step ---
  struct Links {
    Deck* deck = nullptr;
    TableSpots* tableSpots = nullptr;
    Solutioner* solutioner = nullptr;
    GameScoreHandler* gameScoreHandler = nullptr;
    IMatchAnimation* matchAnimation = nullptr;
  };
  void SetLinks(const Links& links) { links_ = links; }
  // Every service set (defaults patched in).
  void SetServices(const MatchServices& services) { services_ = services; }
  Deck& GetDeck() const { return *links_.deck; }

  // --- starting ---
  // A new match: a new seed, then the opening show.
  void StartGame(ScreenID screenId, PlayerMode playerMode);
  // Resumes the saved match; a saved game that cannot be laid out on this
  // table is refused in the log and a new match starts instead.
  void StartSavedGame(const SavedGame& savedGame, ScreenID screenId);
  // From a running match: a new seed (match_quit first when asked from the game screen).
  void NewGame(ScreenID screenId);
  // The same seed dealt again.
  void RestartGame(ScreenID screenId);

  // --- tools (the game screen gates them and switches input around them) ---
  // How many undo presses back the honest tip looks for a table still winnable.
  static constexpr int MAX_UNDO_PRESSES_CHECKED = 60;
  // The solver answers first, off the main thread: a proved win shows the first
  // move of a winning line; a proved loss is said plainly, with the offer to
  // undo back to the last table still winnable; no proof in time gives the
  // usual tip. onComplete runs once, when the tip or the notice is shown.
  void UseTip(Action onComplete);
  void UseMagicWand(Action animationEndAction);
  // onComplete runs when the table is back at rest (not when nothing was undone).
  void UseUndo(Action onComplete = nullptr);
  void StartAutoComplete();
  void SetAutoCompleteButtonEnable(bool enable);
  // Fewer than three magic-wand moves in the movement list.
  bool IsMagicWandAvailable() const;
  // A tip waiting for the solver's answer (input stays off meanwhile).
  bool IsThinkingAboutATip() const { return honestHint_.IsAsking(); }

  // --- leaving ---
  // The table is cleared; the stored match stays as last saved.
  void ExitGame();
  // Saves, then leaves: the match can be resumed from the main screen.
  void AbandonGame();

  // --- the end of a match ---
  // Starts the end routine when every foundation holds 13 cards.
  void CheckEndGame();
  // The end routine, over frames: results, statistics, trigger, the stored
  // match forgotten, the end-game screen.
  void OnMatchEnd();
  // The results as they stand (best values from the statistics as stored now).
  MatchResults BuildMatchResults() const;

  // --- trigger parameters (texts, keys in the order the host expects) ---
  TriggerParameterMap GetGameTriggerParams(ScreenID screenId, const std::string& gameSeed) const;
  TriggerParameterMap GetEndGameTriggerParams(ScreenID screenId, const std::string& gameSeed) const;

  // Every spot's, the stock's and the foundations' callbacks, the score
  // listener, the magic wand's count and the auto-complete offer; at every
  // prepared and every resumed match.
  void SetListeners();
  void SaveGame();

  // The host's banner screens and the match clock; the rule is written at the
  // definition. Nothing subscribes the match handler today: the host bridge
  // freezes game time itself while a banner screen is up.
  void notifyEvent(const HostEvent& event);

  float GetGameTimeLimitInSeconds() const override { return services_.flavor.GameTimeLimitInSeconds; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StartGameWithSeed(ScreenID screenId);
  void ShowUsualTip(Action onComplete);
  void OnHintAnswer(const HintAnswer& answer, const SolverTable& asked, Action onComplete);
  void ShowSolverTip(const SolverMove& move, Action onComplete);
  void UndoPresses(int presses);
  // A tip waiting for the solver ends (its completion runs) before anything else changes the table.
  void DropPendingTip();
  void PrepareGame(const std::string& triggerName, ScreenID screenId, std::optional<TriggerParameterMap> params);
  void StartOpeningShow();
  void OnMatchReady();
  void OnMatchResume();
  void FinishInterruptedReveals();
  void ClearGameState();
  void ClearGamePreferences();
  void ShowRemainingMagicWands(int remaining);
  int CountMovements(PlayerMovementType type) const;
  engine::Routine EndRoutine();
  void OnScoreUpdate(int lastScore, int currentScore, GameScoringType type);
  glm::vec3 ToScreen(glm::vec3 world) const;
  void SendTrigger(const std::string& name, const std::optional<TriggerParameterMap>& params);

  Links links_;
  MatchServices services_;
  GameTimeController* gameTimeController_ = nullptr;
  PlayerMovementHandler* playerMovementHandler_ = nullptr;
  HonestHint honestHint_;
  Action pendingTipEnd_;
  WinnableDeals winnableDeals_;
  // A new match waits for a proved seed (winnable deals only).
  std::optional<ScreenID> waitingForDeal_;
};

}  // namespace klondike
