#include "game/GameHandler.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/AutoComplete.h"
#include "game/Card.h"
#include "game/Deck.h"
#include "game/Foundation.h"
#include "game/GameDebug.h"
#include "game/GameScoreHandler.h"
#include "game/GameTimeController.h"
#include "game/ICameraAnimation.h"
#include "game/IConfigurationLoader.h"
#include "game/IEndGameAnimation.h"
#include "game/IEndGameScreenEvents.h"
#include "game/IGameRating.h"
#include "game/IGameScoreAnimation.h"
#include "game/IGameScreenEvents.h"
#include "game/IGameScreenView.h"
#include "game/IInputSwitches.h"
#include "game/IMatchAnimation.h"
#include "game/IMatchSounds.h"
#include "game/Pile.h"
#include "game/PlayerMovement.h"
#include "game/PlayerMovementHandler.h"
#include "game/Solutioner.h"
#include "game/Stock.h"
#include "game/TableSnapshot.h"
#include "game/TableSpots.h"
#include "game/ITableSettings.h"
#include "game/solver/LiveTableConverter.h"
#include "game/solver/UndoHistory.h"
#include "persistence/ConfigurationPreferences.h"
#include "persistence/Preferences.h"
#include "persistence/StatsHandler.h"
#include "persistence/TimeUtils.h"

namespace klondike {

namespace {

const char* Bool(bool value) { return value ? "True" : "False"; }

const char* DrawModeName(DrawMode mode) { return mode == DrawMode::THREE ? "THREE" : "ONE"; }

const char* CardFaceName(CardFaceType type) {
  static const char* kNames[] = {"CLASSIC", "VINTAGE", "BOLD", "TOLVANA"};
  const auto i = static_cast<std::size_t>(type);
  return i < std::size(kNames) ? kNames[i] : "CLASSIC";
}

const char* CardBackName(CardBackType type) {
  static const char* kNames[] = {"CLASSIC", "PURPLE_WAVES", "DARK", "FLOWERS", "PURPLE_POLYGONS", "BLUE", "BROWN"};
  const auto i = static_cast<std::size_t>(type);
  return i < std::size(kNames) ? kNames[i] : "CLASSIC";
}

const char* BackgroundName(BackgroundType type) {
  static const char* kNames[] = {"DEFAULT", "BLUE", "LEATHER_BROWN", "GREEN", "MAGENTA",
                                 "PURPLE",  "RED",  "BLACK",         "ANIMATED_DEEP_SPACE"};
  const auto i = static_cast<std::size_t>(type);
  return i < std::size(kNames) ? kNames[i] : "DEFAULT";
}

std::string SeedText() { return std::to_string(Deck::GameSeed()); }

}  // namespace

// ============================================================================
// lifecycle
// ============================================================================

void GameHandler::Awake() {
  gameTimeController_ = Owner().GetComponent<GameTimeController>();
  playerMovementHandler_ = Owner().GetComponent<PlayerMovementHandler>();
  IGameScreenView& view = *services_.gameScreenView;
  const MatchFlavor& flavor = services_.flavor;
  view.SetMovementsHUDEnabled(flavor.DisplayMovementsHUD);
  view.SetTipVisibility(flavor.Tip);
  view.SetMagicWandVisibility(flavor.MagicWand);
  view.SetUndoVisibility(flavor.Undo);
  // Auto-complete's trigger goes where the match's triggers go.
  IMatchTriggers* triggers = services_.triggers;
  AutoComplete::SetTriggerAction([triggers](const std::string& name) { triggers->ExecuteTrigger(name); });
}

void GameHandler::Start() {
  services_.configurationLoader->LoadConfiguration();
  Owner().SetActive(false);
}

void GameHandler::Update() {
  services_.gameScreenView->UpdateTimerText(gameTimeController_->CurrentTime());
  honestHint_.Poll();
  winnableDeals_.Poll();
  if (waitingForDeal_) StartGameWithSeed(*waitingForDeal_);
}

void GameHandler::OnDestroy() { AutoComplete::SetTriggerAction(nullptr); }

// ============================================================================
// starting
// ============================================================================

void GameHandler::StartGame(ScreenID screenId, PlayerMode) {
  // A seed chosen for the match (debugging, tests) is dealt as it is.
  if (!ConfigurationPreferences().GetConfiguration().WinnableDealsOnly || Deck::ChoosenGameSeed() > 0) {
    Deck::GenerateGameSeed();
    PrepareGame(MatchTrigger::MATCH_START, screenId, std::nullopt);
    return;
  }
  StartGameWithSeed(screenId);
}

// Winnable deals only: the seed kept ready, else the table waits as it is,
// input off, until the search has proved one (the first match, mostly).
void GameHandler::StartGameWithSeed(ScreenID screenId) {
  waitingForDeal_.reset();
  if (std::optional<std::int32_t> seed = winnableDeals_.Take(links_.tableSpots->Settings().GetSavedDrawMode())) {
    Deck::SetGameSeed(*seed);
    PrepareGame(MatchTrigger::MATCH_START, screenId, std::nullopt);
    return;
  }
  services_.inputSwitches->DisableUIInput();
  services_.inputSwitches->DisableCardInput();
  waitingForDeal_ = screenId;
}

void GameHandler::NewGame(ScreenID screenId) {
  services_.gameScreenView->SetBottomPanelEnabled(false);
  Deck::SetChoosenGameSeed(0);
  if (screenId == ScreenID::GAME) {
    TriggerParameterMap params = GetGameTriggerParams(ScreenID::GAME, SeedText());
    params[MatchTrigger::MAGIC_WAND_CLICK] = std::to_string(MagicWandClicks);
    SendTrigger(MatchTrigger::MATCH_QUIT, params);
  }
  StartGame(ScreenID::GAME, PlayerMode::SINGLEPLAYER);
}

void GameHandler::RestartGame(ScreenID screenId) {
  services_.gameScreenView->SetBottomPanelEnabled(false);
  TriggerParameterMap params = GetGameTriggerParams(ScreenID::GAME, SeedText());
  if (screenId == ScreenID::GAME) {
    params[MatchTrigger::MAGIC_WAND_CLICK] = std::to_string(MagicWandClicks);
    SendTrigger(MatchTrigger::MATCH_QUIT, params);
  }
  // The seed stays, so the shuffle deals the same table.
  PrepareGame(MatchTrigger::MATCH_START, ScreenID::NONE, params);
}

void GameHandler::PrepareGame(const std::string& triggerName, ScreenID screenId,
                              std::optional<TriggerParameterMap> params) {
  IGameScreenView& view = *services_.gameScreenView;
  if (services_.flavor.HasAd) view.SetStandardBannerBackgroundEnabled(true);
  ClearGameState();
  ClearGamePreferences();
  services_.inputSwitches->DisableUIInput();
  services_.inputSwitches->DisableCardInput();
  MagicWandClicks = 0;
  SetListeners();
  // Vegas opens at -52 before a card is dealt.
  if (Preferences::IsVegasModeEnabled()) links_.gameScoreHandler->OnVegasModeEnable();
  links_.deck->Shuffle();
  if (!params) params = GetGameTriggerParams(screenId, SeedText());
  SendTrigger(triggerName, params);
  StartOpeningShow();
}

// Split, merge, the camera's flat view and the deal, the pile tops: each step
// starts in the previous one's completion; the last one makes the match ready.
void GameHandler::StartOpeningShow() {
  IMatchAnimation& show = *links_.matchAnimation;
  IMatchSounds* sounds = services_.sounds;
  ICameraAnimation* camera = services_.cameraAnimation;
  const std::vector<Card*> cards = links_.deck->GetAllCards();
  Stock& stock = *links_.tableSpots->StockSpot;
  const std::vector<Pile*> piles(links_.tableSpots->Piles.begin(), links_.tableSpots->Piles.end());
  auto self = WeakSelf<GameHandler>();

  auto turnUp = [self, &show, sounds, piles] {
    show.RevealTopPileCards(piles, [sounds] { sounds->PlayRevealPilesTopCards(); }, [self] {
      if (auto handler = self.lock()) handler->OnMatchReady();
    });
  };
  auto deal = [&show, sounds, camera, cards, &stock, piles, turnUp] {
    camera->EnterIn2DMode();
    show.DistributeCardsOnTable(cards, stock, piles, [sounds] { sounds->PlayDistributeCards(); }, turnUp);
  };
  auto merge = [&show, sounds, cards, deal] {
    show.ShuffleCards(cards, [sounds] { sounds->PlayShuffleCards(); }, deal);
  };
  show.PrepareCardsToBeShuffled(cards, merge);
}

void GameHandler::OnMatchReady() {
  services_.inputSwitches->EnableUIInput();
  services_.inputSwitches->EnableCardInput();
  SaveGame();
  OnMatchResume();
}

void GameHandler::OnMatchResume() {
  gameTimeController_->ResumeTimer();
  services_.gameScreenView->SetBottomPanelEnabled(true);
  // GameDebug's switches are off outside tests, so the game reads them everywhere.
  SetAutoCompleteButtonEnable(GameDebug::AlwaysAutoCompletable);
}

void GameHandler::StartSavedGame(const SavedGame& savedGame, ScreenID screenId) {
  if (auto problem = TableSnapshot::FindRestoreProblem(savedGame, *links_.deck, *links_.tableSpots)) {
    engine::Log::Warning("GameHandler: the saved game cannot be resumed (", *problem, "); starting a new match");
    StartGame(screenId, PlayerMode::SINGLEPLAYER);
    return;
  }
  IGameScreenView& view = *services_.gameScreenView;
  if (services_.flavor.HasAd) view.SetStandardBannerBackgroundEnabled(true);
  ClearGameState();
  MagicWandClicks = savedGame.MagicWandClicks;
  // A seed chosen for the next deal gives way to the resumed match's, which its restart replays.
  Deck::SetChoosenGameSeed(0);
  Deck::SetGameSeed(savedGame.GameSeed);
  engine::Log::Info("Starting SavedGame with GameSeed: ", savedGame.GameSeed);
  Preferences::SaveDrawMode(savedGame.DrawMode);
  Preferences::SaveVegasMode(savedGame.VegasMode);
  gameTimeController_->Load(static_cast<float>(TimeUtils::StringToTimeInSeconds(savedGame.TimeElapsed)));
  if (!playerMovementHandler_->GetAllMovementsFromPreferences(*links_.deck, *links_.tableSpots)) {
    engine::Log::Warning("GameHandler: the saved game's movement list cannot be restored; starting a new match");
    StartGame(screenId, PlayerMode::SINGLEPLAYER);
    return;
  }
  links_.gameScoreHandler->SetCurrentScore(savedGame.Score);
  links_.gameScoreHandler->SetCurrentMovements(savedGame.Movements);
  view.ResetHUD();
  view.UpdateScoreText(savedGame.Score);
  view.UpdateMovementsText(savedGame.Movements);

  TableSnapshot::LayOut(savedGame, *links_.deck, *links_.tableSpots);
  FinishInterruptedReveals();
  if (playerMovementHandler_->DropUnlandedLastMovement()) {
    engine::Log::Warning("GameHandler: the last listed movement had not landed when the match was stored; dropped");
  }

  services_.cameraAnimation->EnterIn2DMode();
  SetListeners();
  services_.inputSwitches->EnableCardInput();
  OnMatchResume();
  CheckEndGame();
  // The table was laid before the offer was armed: a table that can already
  // finish by itself is offered at once, not only after the next move.
  if (!links_.tableSpots->AreFoundationsComplete()) links_.solutioner->CheckAutoCompleteAvailability();
  SendTrigger(MatchTrigger::MATCH_CONTINUE, GetGameTriggerParams(screenId, SeedText()));
}

// ============================================================================
// the listeners and saving
// ============================================================================

void GameHandler::SetListeners() {
  GameScoreHandler& score = *links_.gameScoreHandler;
  IGameScreenView* view = services_.gameScreenView;
  auto self = WeakSelf<GameHandler>();
  auto save = [self] {
    if (auto handler = self.lock()) handler->SaveGame();
  };
  auto showMovements = [&score, view] { view->UpdateMovementsText(score.GetCurrentMovements()); };

  score.SetOnScoreUpdateListener([self](int last, int current, GameScoringType type) {
    if (auto handler = self.lock()) handler->OnScoreUpdate(last, current, type);
  });
  for (TableSpot* spot : links_.tableSpots->GetAllTableSpots()) {
    spot->SetOnCardMoveSuccessfullyAction([&score, showMovements] {
      score.OnMoveCard();
      showMovements();
    });
    spot->SetSendCardAnimationEndAction(save);
  }
  Stock& stock = *links_.tableSpots->StockSpot;
  stock.SetOnCardBoughtAction([&score, showMovements] {
    score.OnBuyCard();
    showMovements();
  });
  stock.SetCardMoveAnimationEndAction(save);
  stock.SetReplenishAction(showMovements);
  for (Foundation* foundation : links_.tableSpots->Foundations) {
    foundation->SetOnCardAttachedListener([self] {
      if (auto handler = self.lock()) handler->CheckEndGame();
    });
  }
  const int used = CountMovements(PlayerMovementType::MAGIC_WAND);
  ShowRemainingMagicWands(MAX_MAGIC_WAND_USE - used);
  view->SetMagicWandEnabled(used < MAX_MAGIC_WAND_USE);
  IGameScreenEvents* events = services_.gameScreenEvents;
  links_.solutioner->SetOnAutoCompleteAvailable([events] { events->ShowAutoCompletePopup(); });
}

void GameHandler::SaveGame() {
  const GameScoreHandler& score = *links_.gameScoreHandler;
  TableSnapshot::SaveGame(*links_.tableSpots, Preferences::GetSavedDrawMode(), Preferences::IsVegasModeEnabled(),
                          score.GetCurrentScore(), score.GetCurrentMovements(),
                          TimeUtils::TimeInSecondsToString(gameTimeController_->CurrentTime()), MagicWandClicks,
                          Deck::GameSeed());
}

// A match left while the card a move uncovered was turning up was saved with
// that card face down on top of its pile; the turn is finished here (its points
// were counted before the move's save) and the table saved as play leaves it.
void GameHandler::FinishInterruptedReveals() {
  bool turned = false;
  for (Pile* pile : links_.tableSpots->Piles) {
    if (!pile->needsFlipTopCard()) continue;
    pile->GetTopCard()->FlipUp();
    pile->ReattachAllCards();
    turned = true;
  }
  if (turned) SaveGame();
}

void GameHandler::ClearGameState() {
  // A pending end routine and the callbacks that answer attaches belong to the
  // table being cleared: laying out the next one must not end or offer it.
  StopAllRoutines();
  DropPendingTip();
  waitingForDeal_.reset();
  links_.solutioner->SetOnAutoCompleteAvailable(nullptr);
  for (Foundation* foundation : links_.tableSpots->Foundations) foundation->SetOnCardAttachedListener(nullptr);
  gameTimeController_->ResetToDefault();
  gameTimeController_->PauseTimer();
  links_.gameScoreHandler->Clear();
  services_.gameScoreAnimation->Clear();
  services_.gameScreenView->ResetHUD();
  services_.cameraAnimation->ResetCamera();
  links_.deck->Clear();
  links_.tableSpots->ClearFoundationsSuit();
  services_.endGameAnimation->Clear();
}

void GameHandler::ClearGamePreferences() {
  playerMovementHandler_->ClearPlayerMovements();
  Preferences::ClearSavedGame();
}

// ============================================================================
// the tools
// ============================================================================

void GameHandler::UseTip(Action onComplete) {
  DropPendingTip();
  std::optional<SolverTable> table = LiveTableConverter::Read(*links_.tableSpots);
  if (!table) {
    ShowUsualTip(std::move(onComplete));
    return;
  }
  std::vector<SolverTable> tables =
      UndoHistory::Tables(*table, playerMovementHandler_->GetAllMovements(), MAX_UNDO_PRESSES_CHECKED);
  pendingTipEnd_ = std::move(onComplete);
  auto self = WeakSelf<GameHandler>();
  honestHint_.Ask(std::move(tables), links_.tableSpots->Settings().GetSavedDrawMode(),
                  [self, asked = *table](const HintAnswer& answer) {
                    auto handler = self.lock();
                    if (!handler) return;
                    Action end = std::move(handler->pendingTipEnd_);
                    handler->pendingTipEnd_ = nullptr;
                    handler->OnHintAnswer(answer, asked, std::move(end));
                  });
}

void GameHandler::DropPendingTip() {
  if (!honestHint_.IsAsking()) return;
  honestHint_.Cancel();
  Action end = std::move(pendingTipEnd_);
  pendingTipEnd_ = nullptr;
  if (end) end();
}

void GameHandler::OnHintAnswer(const HintAnswer& answer, const SolverTable& asked, Action onComplete) {
  // The table moved on while the solver thought (it should not: input is off).
  if (LiveTableConverter::Read(*links_.tableSpots) != asked) {
    ShowUsualTip(std::move(onComplete));
    return;
  }
  switch (answer.kind) {
    case HintAnswer::Kind::WIN:
      ShowSolverTip(answer.firstMove, std::move(onComplete));
      return;
    case HintAnswer::Kind::LOST: {
      engine::Log::Info("GameHandler: the table is lost; ", answer.undoPresses,
                        " presses of undo lead back to a winnable one");
      if (onComplete) onComplete();
      auto self = WeakSelf<GameHandler>();
      const int presses = answer.undoPresses;
      services_.gameScreenEvents->ShowLostTable(presses, [self, presses] {
        if (auto handler = self.lock()) handler->UndoPresses(presses);
      });
      return;
    }
    case HintAnswer::Kind::NONE:
      ShowUsualTip(std::move(onComplete));
      return;
  }
}

// The first move of a winning line: the cards it carries, or the stock.
void GameHandler::ShowSolverTip(const SolverMove& move, Action onComplete) {
  GameScoreHandler& score = *links_.gameScoreHandler;
  if (move.kind != SolverMoveKind::MOVE) {
    score.OnActivateTip();
    playerMovementHandler_->SaveMovement(PlayerMovement(PlayerMovementType::TIP));
    SaveGame();
    links_.matchAnimation->ShowStockTip(*links_.tableSpots->StockSpot, std::move(onComplete));
    return;
  }
  TableSpot* origin = LiveTableConverter::SpotOf(*links_.tableSpots, move.from);
  TableSpot* destination = LiveTableConverter::SpotOf(*links_.tableSpots, move.to);
  const std::vector<Card*> onOrigin = origin->GetAllAttachedCards();
  auto base = std::find_if(onOrigin.begin(), onOrigin.end(),
                           [&move](const Card* card) { return LiveTableConverter::CardOf(*card) == move.card; });
  if (base == onOrigin.end()) {
    ShowUsualTip(std::move(onComplete));
    return;
  }
  // Top first, as the tip lists them.
  std::vector<Card*> cards(onOrigin.rbegin(), std::make_reverse_iterator(base));
  score.OnActivateTip();
  // Listed before the save, which commits the list with the game.
  playerMovementHandler_->SaveMovement(PlayerMovement(PlayerMovementType::TIP));
  SaveGame();
  links_.matchAnimation->ShowCardTip(cards, *destination, std::move(onComplete));
}

void GameHandler::UndoPresses(int presses) {
  if (presses <= 0) return;
  auto self = WeakSelf<GameHandler>();
  UseUndo([self, presses] {
    if (auto handler = self.lock()) handler->UndoPresses(presses - 1);
  });
}

void GameHandler::ShowUsualTip(Action onComplete) {
  GameScoreHandler& score = *links_.gameScoreHandler;
  TableSpot* destination = nullptr;
  const std::vector<Card*> cards = links_.solutioner->FindTip(destination);
  if (!cards.empty() && destination) {
    score.OnActivateTip();
    playerMovementHandler_->SaveMovement(PlayerMovement(PlayerMovementType::TIP));
    SaveGame();
    links_.matchAnimation->ShowCardTip(cards, *destination, std::move(onComplete));
    return;
  }
  Stock& stock = *links_.tableSpots->StockSpot;
  if (stock.CardCount() == 0) {
    if (onComplete) onComplete();
    services_.gameScreenEvents->ShowNoMoreTips();
    return;
  }
  // Charged before the save, so that a match resumed after this save carries
  // the tip's cost (the stock tip runs for a while before anything else saves).
  score.OnActivateTip();
  playerMovementHandler_->SaveMovement(PlayerMovement(PlayerMovementType::TIP));
  SaveGame();
  links_.matchAnimation->ShowStockTip(stock, std::move(onComplete));
}

void GameHandler::UseMagicWand(Action animationEndAction) {
  DropPendingTip();
  TableSpot* destination = nullptr;
  Card* card = links_.solutioner->FindMagicMove(destination);
  if (!card || !destination) {
    if (animationEndAction) animationEndAction();
    services_.gameScreenEvents->ShowNoMoreValidMovesMagicWand();
    return;
  }
  // This wand's movement is recorded only after the show's end action has run.
  const int usedWithThis = CountMovements(PlayerMovementType::MAGIC_WAND) + 1;
  ShowRemainingMagicWands(MAX_MAGIC_WAND_USE - usedWithThis);
  services_.sounds->PlayMagicWandClick();
  links_.gameScoreHandler->OnActivateMagicWand();
  services_.sounds->PlayMagicWandCardReveal();
  auto self = WeakSelf<GameHandler>();
  links_.matchAnimation->ShowMagicWand(*card, *destination, [self, usedWithThis, end = std::move(animationEndAction)] {
    if (auto handler = self.lock()) {
      handler->SaveGame();
      handler->services_.gameScreenView->SetMagicWandEnabled(usedWithThis < MAX_MAGIC_WAND_USE);
    }
    if (end) end();
  });
}

void GameHandler::UseUndo(Action onComplete) {
  DropPendingTip();
  const PlayerMovement* last = playerMovementHandler_->GetLastMovementToUndo();
  if (!last) {
    services_.gameScreenEvents->ShowNoMoreMovementsToUndo();
    return;
  }
  const bool undoesMagicWand = last->playerMovementType == PlayerMovementType::MAGIC_WAND;
  links_.gameScoreHandler->OnActivateUndo();
  IInputSwitches* switches = services_.inputSwitches;
  switches->DisableUIInput();
  switches->DisableCardInput();
  auto self = WeakSelf<GameHandler>();
  playerMovementHandler_->UndoMovement([self, switches, end = std::move(onComplete)] {
    if (auto handler = self.lock()) {
      // Listed as it lands, and committed with the table it leaves.
      handler->playerMovementHandler_->SaveMovement(PlayerMovement(PlayerMovementType::UNDO));
      handler->SaveGame();
      handler->services_.gameScreenView->UpdateMovementsText(handler->links_.gameScoreHandler->GetCurrentMovements());
    }
    switches->EnableUIInput();
    switches->EnableCardInput();
    if (end) end();
  });
  if (undoesMagicWand) {
    const int used = CountMovements(PlayerMovementType::MAGIC_WAND);
    ShowRemainingMagicWands(MAX_MAGIC_WAND_USE - used);
    services_.gameScreenView->SetMagicWandEnabled(used < MAX_MAGIC_WAND_USE);
  }
}

void GameHandler::StartAutoComplete() {
  services_.gameScreenView->SetBottomPanelEnabled(false);
  links_.solutioner->SetOnAutoCompleteAvailable(nullptr);
  AutoComplete::StartAutoComplete(*links_.deck, *links_.tableSpots);
}

void GameHandler::SetAutoCompleteButtonEnable(bool enable) {
  services_.gameScreenView->SetAutoCompleteButtonEnabled(enable);
}

bool GameHandler::IsMagicWandAvailable() const {
  return CountMovements(PlayerMovementType::MAGIC_WAND) < MAX_MAGIC_WAND_USE;
}

void GameHandler::ShowRemainingMagicWands(int remaining) {
  services_.gameScreenView->SetMagicWandRemainingQuantity(std::to_string(remaining));
}

int GameHandler::CountMovements(PlayerMovementType type) const {
  return static_cast<int>(playerMovementHandler_->GetAllMovements(type).size());
}

// ============================================================================
// leaving
// ============================================================================

void GameHandler::ExitGame() {
  services_.gameScreenView->SetBottomPanelEnabled(false);
  ClearGameState();
}

void GameHandler::AbandonGame() {
  SaveGame();
  ExitGame();
}

// ============================================================================
// the end of a match
// ============================================================================

void GameHandler::CheckEndGame() {
  if (links_.tableSpots->AreFoundationsComplete()) OnMatchEnd();
}

void GameHandler::OnMatchEnd() { StartRoutine(EndRoutine()); }

MatchResults GameHandler::BuildMatchResults() const {
  const GameScoreHandler& score = *links_.gameScoreHandler;
  const float time = gameTimeController_->CurrentTime();
  const Stats stats = StatsHandler::GetStats();
  MatchResults results;
  results.BestGameMovements = stats.BestGameMovements;
  results.CurrentMovements = score.GetCurrentMovements();
  results.BestGameTime = stats.BestGameTime;
  results.CurrentTime = TimeUtils::TimeInSecondsToString(time);
  results.BestGameScore = stats.BestGameScore;
  results.CurrentScore = score.GetCurrentScore();
  results.TotalTips = CountMovements(PlayerMovementType::TIP);
  results.TotalMagicWands = CountMovements(PlayerMovementType::MAGIC_WAND);
  results.TotalUndos = CountMovements(PlayerMovementType::UNDO);
  results.TimeBasedBonus = score.GetTimeBasedBonus(static_cast<int>(time));
  return results;
}

engine::Routine GameHandler::EndRoutine() {
  // The celebration's pictures get ready while the end-game screen comes.
  services_.endGameAnimation->PrepareRandomEndGameAnimation(*links_.deck);
  // The last landing's scoring and saving finish meanwhile.
  co_await engine::WaitForSeconds{END_GAME_DELAY};
  IGameScreenView& view = *services_.gameScreenView;
  if (services_.flavor.HasAd) view.SetStandardBannerBackgroundEnabled(false);
  view.SetBottomPanelEnabled(false);
  gameTimeController_->PauseTimer();

  const MatchResults results = BuildMatchResults();
  const int totalScore = results.TotalScore();
  const bool newRecord = results.BestGameScore < totalScore;
  StatsHandler::SaveVictory(results);
  engine::Log::Info("GameHandler: match won", results.ToString());

  TriggerParameterMap params = GetEndGameTriggerParams(ScreenID::GAME, SeedText());
  params[MatchTrigger::MAGIC_WAND_CLICK] = std::to_string(MagicWandClicks);
  SendTrigger(MatchTrigger::MATCH_END, params);
  services_.gameRating->IncrementMatchEndOrLeaveGame();
  // The main screen offers no resume of a finished match.
  ClearGamePreferences();

  IEndGameScreenEvents* endGame = services_.endGameScreenEvents;
  auto self = WeakSelf<GameHandler>();
  services_.gameScreenEvents->OnEndGame([endGame, results] { endGame->LoadResults(results); },
                                        [self, endGame, results, totalScore, newRecord] {
                                          auto handler = self.lock();
                                          if (!handler) return;
                                          if (newRecord) endGame->ShowNewRecordMark();
                                          handler->GetScene().Tweens().Int(
                                              &handler->Owner(), results.CurrentScore, totalScore,
                                              [endGame](int score) { endGame->OnUpdateCurrentScore(score); },
                                              {.duration = SCORE_COUNT_UP_SECONDS});
                                          handler->SendTrigger(MatchTrigger::ENDGAME_ANIMATION_FINISHED, std::nullopt);
                                          handler->services_.endGameAnimation->StartRandomEndGameAnimation(
                                              *handler->links_.deck, *handler->links_.tableSpots);
                                          handler->services_.gameRating->ShowRatingPopupIfNeeds(ScreenID::GAME);
                                        });
}

// ============================================================================
// trigger parameters
// ============================================================================

TriggerParameterMap GameHandler::GetGameTriggerParams(ScreenID screenId, const std::string& gameSeed) const {
  const Configuration configuration = ConfigurationPreferences().GetConfiguration();
  TriggerParameterMap params;
  params[MatchTrigger::GAME_SEED] = gameSeed;
  params[MatchTrigger::GAME_MODE] = DrawModeName(Preferences::GetSavedDrawMode());
  params[MatchTrigger::SCREEN] = std::string(ScreenIDName(screenId));
  params[MatchTrigger::SPEED_ANIMATION] = "NORMAL";
  params[MatchTrigger::TAP] = Bool(configuration.MoveByTouching);
  params[MatchTrigger::RIGHT_MODE] = Bool(configuration.RightHandedMode);
  params[MatchTrigger::SFX_ON] = Bool(configuration.SoundEffects);
  params[MatchTrigger::MUSIC_ON] = Bool(configuration.BackgroundMusic);
  params[MatchTrigger::BACKGROUND_TABLE] = BackgroundName(configuration.BackgroundType);
  params[MatchTrigger::FOREGROUND_CARD] = CardFaceName(configuration.CardFaceType);
  params[MatchTrigger::BACKGROUND_CARD] = CardBackName(configuration.CardBackType);
  return params;
}

TriggerParameterMap GameHandler::GetEndGameTriggerParams(ScreenID screenId, const std::string& gameSeed) const {
  TriggerParameterMap params = GetGameTriggerParams(screenId, gameSeed);
  const int seconds = static_cast<int>(gameTimeController_->CurrentTime());
  params[MatchTrigger::TIME] = std::to_string(seconds);
  params[MatchTrigger::SCORE] = std::to_string(links_.gameScoreHandler->GetTotalScore(seconds));
  params[MatchTrigger::HINT] = std::to_string(CountMovements(PlayerMovementType::TIP));
  params[MatchTrigger::MAGIC_WAND] = std::to_string(CountMovements(PlayerMovementType::MAGIC_WAND));
  params[MatchTrigger::UNDO] = std::to_string(CountMovements(PlayerMovementType::UNDO));
  params[MatchTrigger::REPLENISH] = std::to_string(CountMovements(PlayerMovementType::REPLENISH));
  params[MatchTrigger::MOVEMENTS] = std::to_string(links_.gameScoreHandler->GetCurrentMovements());
  return params;
}

void GameHandler::SendTrigger(const std::string& name, const std::optional<TriggerParameterMap>& params) {
  services_.triggers->ExecuteTrigger(name, params);
}

// ============================================================================
// the score balloon's origin
// ============================================================================

void GameHandler::OnScoreUpdate(int lastScore, int currentScore, GameScoringType type) {
  IGameScoreAnimation& balloon = *services_.gameScoreAnimation;
  const IGameScreenView& view = *services_.gameScreenView;
  const Card* lastCard = playerMovementHandler_->GetLastMovedCard();
  glm::vec3 origin = lastCard ? lastCard->GetTransform().Position() : glm::vec3(0.0f);
  switch (type) {
    case GameScoringType::MOVE_CARD_TO_FOUNDATION:
      links_.matchAnimation->ShowCardGlint(origin);
      balloon.StartAnimation(ToScreen(origin), lastScore, currentScore);
      return;
    // A tool's cost rises from its icon, which is in the HUD's space already.
    case GameScoringType::USE_TIP:
      balloon.StartAnimation(view.TipIconPosition(), lastScore, currentScore);
      return;
    case GameScoringType::USE_MAGIC_WAND:
      balloon.StartAnimation(view.MagicWandIconPosition(), lastScore, currentScore);
      return;
    case GameScoringType::USE_UNDO:
      balloon.StartAnimation(view.UndoIconPosition(), lastScore, currentScore);
      return;
    default:
      break;
  }
  // A move between piles: the points come from the card it uncovered.
  const PlayerMovement* last = playerMovementHandler_->GetLastMovementToUndo();
  auto* oldPile = last ? dynamic_cast<Pile*>(last->GetOldTableSpot()) : nullptr;
  if (oldPile && dynamic_cast<Pile*>(last->GetNewTableSpot())) {
    if (const Card* uncovered = oldPile->GetTopCard()) origin = uncovered->GetTransform().Position();
  }
  balloon.StartAnimation(ToScreen(origin), lastScore, currentScore);
}

glm::vec3 GameHandler::ToScreen(glm::vec3 world) const {
  // Without a camera (tools, tests) the point stays as it is.
  const engine::Camera* camera = engine::Camera::Main();
  return camera ? camera->WorldToScreenPoint(world) : world;
}

// ============================================================================
// host events
// ============================================================================

// The match handler's rule for the host's banner screens, one test on each event:
//   1. Every event: log its adType, adPlacement and trigger name.
//   2. BannerEvent_OnPresentScreen of a full-screen banner (adType "fullscreen"):
//      - shown as the player leaves the table or comes back to it (trigger
//        "leave_game" or "match_continue"): no match is being played, so the
//        match is not frozen, and a freeze still held is ended (its resume runs
//        and is dropped): no order of events can leave the game frozen;
//      - any other trigger: unless a freeze is held already, the timer keeps
//        the time scale and sets it to 0 ("Pausing game"), and the resume that
//        gives it back is held ("Resuming game").
//   3. BannerEvent_OnDismissScreen: the held resume runs once and is dropped.
//   4. Anything else, a banner that is not full-screen included: nothing more.
void GameHandler::notifyEvent(const HostEvent& event) {
  const std::string adType = event.Attribute("adType");
  const std::string trigger = event.Attribute("triggerName");
  engine::Log::Info(EVENT_DISPATCHER_TAG, "adType: ", adType);
  engine::Log::Info(EVENT_DISPATCHER_TAG, "adPlacement: ", event.Attribute("adPlacement"));
  engine::Log::Info(EVENT_DISPATCHER_TAG, "trigger: ", trigger);

  auto endFreeze = [this] {
    Action resume = std::move(RVBannerEventOnDismissScreenAction);
    RVBannerEventOnDismissScreenAction = nullptr;
    if (resume) resume();
  };
  if (event.type == RVBannerEventOnPresentScreen && adType == FULLSCREEN_AD_TYPE) {
    if (trigger == MatchTrigger::LEAVE_GAME || trigger == MatchTrigger::MATCH_CONTINUE) {
      endFreeze();
      return;
    }
    if (RVBannerEventOnDismissScreenAction) return;
    engine::Log::Info(EVENT_DISPATCHER_TAG, "Pausing game");
    gameTimeController_->PauseGame();
    auto timer = gameTimeController_->WeakSelf<GameTimeController>();
    RVBannerEventOnDismissScreenAction = [timer] {
      engine::Log::Info(EVENT_DISPATCHER_TAG, "Resuming game");
      if (auto controller = timer.lock()) controller->ResumeGame();
    };
  } else if (event.type == RVBannerEventOnDismissScreen) {
    endFreeze();
  }
}

}  // namespace klondike
