// The interface with the real game screen over a real match, as the game
// builds them: the table on the instant motion behind a camera where the
// game has it, the card input, the animation repository lending the flying
// score balloon, a silent music player, the match's triggers sent to the
// desktop host, and a rating counter. Players act through taps on the laid-out
// HUD and the back key (ScreensTestSupport.h).
#pragma once

#include <string>

#include "ScreensTestSupport.h"
#include "audio/AnimationRepository.h"
#include "audio/SongRepository.h"
#include "engine/render/Camera.h"
#include "game/GameHandler.h"
#include "game/GameScoreHandler.h"
#include "game/IGameRating.h"
#include "game/LayerName.h"
#include "game/PlayerMovementHandler.h"
#include "game/TableBuilder.h"
#include "host/AnalyticsTriggerHandler.h"
#include "input/CardInputHandler.h"
#include "input/InputCheckerSwitches.h"
#include "screens/game/GameScoreAnimation.h"
#include "screens/game/GameScoreBalloonTemplate.h"
#include "screens/game/GameScreenBuilder.h"
#include "screens/game/GameScreenViewHandler.h"

namespace screens_test {

// Assembles a playable match behind the real interface and gives tests short ways to reach its
// parts. BuildGame creates the host, camera, repositories and screens first, then the table that
// needs the finished game screen, then the card input, and at last hands the match back to the
// screen's events. PlayANewMatch goes on from there to a dealt match. The rating only counts, and
// the match's triggers pass through to the host, where tests read them as lines. The accessors
// dereference what BuildGame filled in, so it has to run before them.
struct CountingRating final : klondike::IGameRating {
  int counted = 0;
  void IncrementMatchEndOrLeaveGame() override { ++counted; }
  void ShowRatingPopupIfNeeds(klondike::ScreenID) override {}
};

// Passes the match's triggers to the same handler that serves the host, so they show up among the
// host lines in the order they were sent.
struct HostMatchTriggers final : klondike::IMatchTriggers {
  void ExecuteTrigger(const std::string& name,
                      const std::optional<klondike::TriggerParameterMap>& parameters) override {
    // A trigger without parameters goes through the overload without them, so it is not turned
    // into one with an empty map.
    if (parameters) {
      klondike::AnalyticsTriggerHandler::ExecuteTrigger(name, *parameters);
    } else {
      klondike::AnalyticsTriggerHandler::ExecuteTrigger(name);
    }
  }
};

class GameScreenFixture : public InterfaceFixture {
 protected:
  // The interface with the game screen, and the match behind it.
  void BuildGame(klondike::GameScreenSettings settings = {}) {
    // Everything up to FinishLoading is one loading phase, so the objects are linked to each other
    // before it ends.
    scene_->BeginLoading();
    BuildHost();
    klondike::LayerName::DeclareSortingLayers();
    engine::GameObject& eye = scene_->CreateObject("Main Camera");
    eye.GetTransform().SetPosition({0.0f, -2.0f, -27.0f});
    eye.AddComponent<engine::Camera>().SetMain(true);
    engine::GameObject& repositories = scene_->CreateObject("Repositories");
    klondike::AnimationTemplates animations = klondike::AnimationTemplates::Defaults();
    // Only the score balloon replaces its default; the other animations stay as Defaults gives
    // them.
    animations.animatedGameScoreBalloonPrefab = klondike::GameScoreBalloonTemplate::Template();
    repositories.AddComponent<klondike::AnimationRepository>(std::move(animations));
    // No clips are given, which keeps the music player silent while the events still get a real
    // repository.
    songs_ = &scene_->CreateObject("SongRepository").AddComponent<klondike::SongRepository>(klondike::SongClips{});

    klondike::ScreenBuilders builders;
    // BuildScreens calls this to create the game screen, and gameScreen_ is filled on the way. The
    // settings are captured by value, so the builder holds its own copy.
    builders.game = [this, settings](klondike::ScreenRoot& root) -> klondike::ISingleplayerStarter& {
      gameScreen_ = klondike::GameScreenBuilder::Build(root, settings);
      return *gameScreen_.events;
    };
    BuildScreens(builders);
    // Has to follow BuildScreens: view, events and score animation are read from gameScreen_ here
    // and would be null before it.
    table_ = klondike::TableBuilder::Build(*scene_, {},
                                           {.flavor = flavor_,
                                            .gameScreenView = gameScreen_.view,
                                            .gameScreenEvents = gameScreen_.events,
                                            .gameRating = &gameRating_,
                                            .gameScoreAnimation = gameScreen_.scoreAnimation,
                                            .triggers = &matchTriggers_,
                                            .inputSwitches = &inputSwitches_});
    // Placed under the table's root, so it belongs to the table's part of the scene.
    engine::GameObject& input = scene_->CreateObject("CardInput", &table_.root->GetTransform());
    cardInput_ = &input.AddComponent<klondike::CardInputHandler>();
    cardInput_->SetLinks({.deck = table_.deck,
                          .solutioner = table_.solutioner,
                          .tableSettings = table_.services.tableSettings,
                          .cardsLayerMask = klondike::TableLayer::CARD_MASK,
                          .tableSpotLayerMask = klondike::TableLayer::TABLE_SPOT_MASK});
    // Screen and match need each other. The table took the screen's events when it was built, and
    // only now can the events be given the match.
    gameScreen_.events->SetMatch({.gameHandler = *table_.gameHandler,
                                  .songRepository = *songs_,
                                  .cardInputHandler = *cardInput_,
                                  .gameRating = gameRating_});
    scene_->FinishLoading();
  }

  // From the main screen's play button to a dealt match, the gate waited out.
  void PlayANewMatch() {
    ReachMainScreen();
    Tap("PlayButton");
    RunFor(1.0f);
    // A failed assertion returns from this method only, not from the test that called it.
    ASSERT_TRUE(table_.gameHandlerObject->ActiveSelf()) << "the match is on";
    // The tap on the play button counts for the interface interval, so without this wait a test's
    // first tool press could be refused.
    WaitOutTheGate();
  }

  klondike::GameScreenEvents& Events() { return *gameScreen_.events; }
  klondike::GameScreenViewHandler& View() { return *gameScreen_.view; }
  const klondike::GameScreenViewParts& Hud() { return gameScreen_.view->Parts(); }
  klondike::GameHandler& Match() { return *table_.gameHandler; }
  // Score and movements come from the match's own handler, not from the HUD, so a test can hold
  // one against the other.
  int Score() const { return table_.gameScoreHandler->GetCurrentScore(); }
  int Movements() const { return table_.gameScoreHandler->GetCurrentMovements(); }
  std::size_t MovementsOf(klondike::PlayerMovementType type) const {
    return table_.playerMovementHandler->GetAllMovements(type).size();
  }

  // Read by BuildGame when it builds the table; a change made later does not go through it.
  klondike::MatchFlavor flavor_;
  klondike::GameScreen gameScreen_;
  klondike::Table table_;
  klondike::CardInputHandler* cardInput_ = nullptr;
  klondike::SongRepository* songs_ = nullptr;
  CountingRating gameRating_;
  HostMatchTriggers matchTriggers_;
  klondike::InputCheckerSwitches inputSwitches_;
};

}  // namespace screens_test
