// The game's scene, composed in this one place: every long-lived object of a
// match is created and wired here, top to bottom: the camera, the settings
// handler with the table's backdrop and themes, the camera's moves and the
// celebration of a win, the host controller, the pools of sounds and effects,
// the services standing in for the parts still to come
// (the screens, the score balloon), the table with its match handler, timer,
// movement history, solver, scoring and motion (through the table builder),
// the card input, and the start of the match; for --autoplay also the scripted
// player. "--game" plays a match (resuming the saved one, if any); "--autoplay
// SEED" lets the scripted player play it, dealing SEED when nothing is saved.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "animation/CameraAnimation.h"
#include "animation/EndGameAnimation.h"
#include "animation/GameAnimation.h"
#include "app/SceneRegistry.h"
#include "app/match/FrameClock.h"
#include "app/match/GameSceneServices.h"
#include "app/match/ScriptedPlayer.h"
#include "app/match/TablePresentation.h"
#include "audio/AnimationRepository.h"
#include "audio/FXRepository.h"
#include "audio/SFXRepository.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "game/Deck.h"
#include "game/GameHandler.h"
#include "game/LayerName.h"
#include "game/Solutioner.h"
#include "game/TableBuilder.h"
#include "host/PluginInitializer.h"
#include "host/RelvaneController.h"
#include "input/CardInputHandler.h"
#include "persistence/Preferences.h"
#include "settings/ConfigurationHandler.h"
#include "settings/ProjectConfiguration.h"
#include "settings/ThemeStyles.h"

namespace app {
namespace {

using namespace klondike;

// The flat table view for an 18:37 screen: (0, -2, -27), no tilt.
constexpr float kCameraY = -2.0f;
constexpr float kCameraZ = -27.0f;

// Starts the match the way the main screen's play button will: once the
// first frame has run (the match handler switches itself off in it), the
// handler's object goes on and the saved match is resumed, or a new one dealt.
class MatchStarter : public engine::Component {
 public:
  MatchStarter(GameHandler& handler, std::optional<SavedGame> savedGame, std::optional<std::int32_t> seed)
      : handler_(handler), savedGame_(std::move(savedGame)), seed_(seed) {}

 protected:
  void Start() override {
    GetScene().Defer(
        [this] {
          handler_.Owner().SetActive(true);
          if (savedGame_) {
            if (seed_) engine::Log::Info("autoplay: a saved match is resumed; the seed ", *seed_, " is not dealt");
            handler_.StartSavedGame(*savedGame_, ScreenID::MAIN);
            return;
          }
          if (seed_) Deck::SetChoosenGameSeed(*seed_);
          handler_.StartGame(ScreenID::MAIN, PlayerMode::SINGLEPLAYER);
        },
        this);
  }

 private:
  GameHandler& handler_;
  std::optional<SavedGame> savedGame_;
  std::optional<std::int32_t> seed_;
};

MatchFlavor MatchFlavorOf(const GameFlavor& flavor) {
  return {.DisplayMovementsHUD = flavor.DisplayMovementsHUD,
          .Tip = flavor.Tip,
          .MagicWand = flavor.MagicWand,
          .Undo = flavor.Undo,
          .HasAd = flavor.HasAd,
          .GameTimeLimitInSeconds = flavor.GameTimeLimitInSeconds};
}

void BuildGameScene(SceneContext& context, std::optional<std::int32_t> autoplaySeed) {
  engine::Scene& scene = context.scene;
  // Before any sprite names one (the effect pools' do).
  LayerName::DeclareSortingLayers();

  // --- the player's choices for the next new match ---
  if (context.game.drawCount) Preferences::SaveDrawMode(*context.game.drawCount == 3 ? DrawMode::THREE : DrawMode::ONE);
  if (context.game.vegas) Preferences::SaveVegasMode(*context.game.vegas);

  // --- the camera, clearing to the sky of an animated background, else to
  // the background's colour; the settings with the backdrop and the themes ---
  engine::GameObject& eye = scene.CreateObject("Main Camera");
  eye.GetTransform().SetPosition({0.0f, kCameraY, kCameraZ});
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.SetMain(true);
  camera.SetClearMode(engine::CameraClear::Sky);
  ConfigurationHandler& settings = ConfigurationHandler::AddToScene(scene, ThemeStyles::Load());
  // The camera's moves, the backdrop's reach and parallax, the celebration of a win.
  const TablePresentation presentation = TablePresentation::AddToScene(scene, eye, settings);

  // --- the host: its controller and the start-up plug-in initialiser ---
  engine::GameObject& host = scene.CreateObject("Relvane");
  auto& controller = host.AddComponent<RelvaneController>();
  host.AddComponent<PluginInitializer>(&controller);

  // --- the pools of sounds and effects ---
  engine::GameObject& repositories = scene.CreateObject("Repositories");
  repositories.AddComponent<SFXRepository>();
  repositories.AddComponent<AnimationRepository>();
  repositories.AddComponent<FXRepository>();

  // --- what the match and the table call above them ---
  engine::GameObject& servicesObject = scene.CreateObject("GameServices");
  auto& services = servicesObject.AddComponent<GameSceneServices>();

  // --- the table and its match ---
  const Table table = TableBuilder::Build(scene,
                                          {.makeTableMotion = GameAnimation::AddToTable,
                                           .soundEffects = &SFXRepository::TableSounds(),
                                           .tableSettings = &settings,
                                           .cardGlints = &AnimationRepository::CardGlints()},
                                          {.flavor = MatchFlavorOf(ProjectConfiguration::GameFlavor()),
                                           .makeMatchAnimation = GameAnimation::Of,
                                           .gameScreenView = &services.screens,
                                           .gameScreenEvents = &services.screens,
                                           .endGameScreenEvents = &services.screens,
                                           .cameraAnimation = presentation.cameraAnimation,
                                           .gameScoreAnimation = &services.scoreText,
                                           .endGameAnimation = presentation.endGameAnimation,
                                           .sounds = &services.sounds,
                                           .triggers = &services.triggers,
                                           .inputSwitches = &services.inputSwitches,
                                           .configurationLoader = &settings});
  // The match handler applies the stored settings to this table at its first frame.
  settings.SetTable(table);

  // --- card input ---
  engine::GameObject& inputObject = scene.CreateObject("CardInput", &table.root->GetTransform());
  auto& cardInput = inputObject.AddComponent<CardInputHandler>();
  cardInput.SetLinks({.deck = table.deck,
                      .solutioner = table.solutioner,
                      .tableSettings = table.services.tableSettings,
                      .cardsLayerMask = TableLayer::CARD_MASK,
                      .tableSpotLayerMask = TableLayer::TABLE_SPOT_MASK});

  // --- the start of the match, and the scripted player ---
  std::optional<SavedGame> savedGame = Preferences::GetSavedGame();
  const bool resumed = savedGame.has_value();
  servicesObject.AddComponent<MatchStarter>(*table.gameHandler, std::move(savedGame), autoplaySeed);
  FrameClock* frameClock = context.game.fast ? &servicesObject.AddComponent<FrameClock>() : nullptr;
  if (autoplaySeed) {
    const bool headless = context.game.headless;
    int* exitStatus = &context.exitStatus;
    ScriptedPlayer::Settings settings{.speed = context.game.autoplaySpeed,
                                      .resumed = resumed,
                                      .onMatchOver =
                                          [headless, exitStatus](bool won) {
                                            if (!headless) return;
                                            // 3: the scripted player could not finish the match.
                                            *exitStatus = won ? 0 : 3;
                                            engine::Application::Quit();
                                          },
                                      .randomToolsSeed = context.game.randomToolsSeed,
                                      .checkTable = context.game.checkTable,
                                      .onBrokenTable =
                                          [exitStatus](const std::string&) {
                                            // 4: the table broke an invariant of play.
                                            *exitStatus = 4;
                                            engine::Application::Quit();
                                          }};
    if (frameClock) {
      settings.clock = [clock = frameClock->WeakSelf<FrameClock>()] {
        if (auto live = clock.lock()) return live->Now();
        return std::chrono::steady_clock::now();
      };
    }
    servicesObject.AddComponent<ScriptedPlayer>(table, std::move(settings));
  }
}

std::optional<std::int32_t> ParseSeed(const std::string& text) {
  char* end = nullptr;
  const long long seed = std::strtoll(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || seed < 1 || seed > 2147483646) return std::nullopt;
  return static_cast<std::int32_t>(seed);
}

const SceneRegistration kGame{SceneEntry{
    .option = "--game",
    .argumentName = "",
    .help = "a match on the table (the saved one resumed, if any)",
    .priority = -2,
    .build = [](SceneContext& context) { BuildGameScene(context, std::nullopt); },
}};

const SceneRegistration kAutoplay{SceneEntry{
    .option = "--autoplay",
    .argumentName = "SEED",
    .help = "the scripted player plays a match of SEED (or the saved one); headless, exits 0 won, 3 not finished",
    .priority = -3,
    .build =
        [](SceneContext& context) {
          const std::optional<std::int32_t> seed = ParseSeed(context.argument);
          if (!seed) {
            engine::Log::Error("--autoplay needs a seed from 1 to 2147483646, not \"", context.argument, "\"");
            context.exitStatus = 2;
            engine::Application::Quit();
            return;
          }
          BuildGameScene(context, seed);
        },
}};

}  // namespace
}  // namespace app
