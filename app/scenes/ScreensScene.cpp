// The game as a player meets it, and what the executable opens without a
// scene option ("--screens" names it): the host bridge and its controller,
// the texts, the sounds and the music, the platform services, every screen
// from the splash on and the match on its table behind the game screen.
// "--popup NAME" is the same with one popup shown over the main screen once
// it is up, for looking at the popups no screen of this scene opens.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/SceneRegistry.h"
#include "app/match/FrameClock.h"
#include "app/match/ScreenTrips.h"
#include "app/match/ScriptedPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopShareSheet.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/Camera.h"
#include "game/Deck.h"
#include "game/GameHandler.h"
#include "game/LayerName.h"
#include "game/TableBuilder.h"
#include "input/CardInputHandler.h"
#include "settings/ConfigurationHandler.h"
#include "settings/ProjectConfiguration.h"
#include "settings/ThemeStyles.h"
#include "engine/ui/Canvas.h"
#include "animation/CameraAnimation.h"
#include "animation/EndGameAnimation.h"
#include "animation/GameAnimation.h"
#include "app/match/GameSceneServices.h"
#include "app/match/TablePresentation.h"
#include "audio/AnimationRepository.h"
#include "audio/FXRepository.h"
#include "audio/SFXRepository.h"
#include "audio/SongRepository.h"
#include "host/PluginInitializer.h"
#include "host/Relvane.h"
#include "host/RelvaneController.h"
#include "engine/platform/GameLoop.h"
#include "feedback/FeedbackPopupsBuilder.h"
#include "feedback/GameRatingPrompt.h"
#include "feedback/MatchGameRating.h"
#include "screens/SFXScreenSounds.h"
#include "screens/StorePageReviewActions.h"
#include "screens/configuration/ConfigurationScreenBuilder.h"
#include "screens/InterfaceBuilder.h"
#include "screens/ScreenNavigator.h"
#include "screens/endgame/EndGameScreenBuilder.h"
#include "screens/game/GameScoreBalloonTemplate.h"
#include "screens/game/GameScreenBuilder.h"
#include "screens/game/GameScreenViewHandler.h"
#include "screens/game/GameScoreAnimation.h"
#include "screens/popups/PopupHandler.h"
#include "screens/stats/StatsScreenBuilder.h"
#include "screens/ui/NoticeBanner.h"
#include "screens/ui/UiKit.h"
#include "settings/GameStringsLoader.h"
#include "persistence/DrawMode.h"
#include "persistence/Preferences.h"

namespace app {
namespace {

// What the scene keeps for the whole run besides its objects.
struct ScreensServices {
  engine::PlatformServices platform = engine::PlatformServices::ForThisBuild();
  klondike::SFXScreenSounds sounds;
  klondike::GameRatingPrompt ratingPrompt;
  std::unique_ptr<klondike::MatchGameRating> matchRating;
  klondike::StorePageReviewActions reviewActions{*platform.browser};
};

klondike::MatchFlavor MatchFlavorOf(const klondike::GameFlavor& flavor) {
  return {.DisplayMovementsHUD = flavor.DisplayMovementsHUD,
          .Tip = flavor.Tip,
          .MagicWand = flavor.MagicWand,
          .Undo = flavor.Undo,
          .HasAd = flavor.HasAd,
          .GameTimeLimitInSeconds = flavor.GameTimeLimitInSeconds};
}

// The table and its match, as the game scene makes them, behind the game
// screen, which drives its HUD and shows its offers and notices; the handler
// stays off until the play button starts a match.
klondike::Table BuildMatch(engine::Scene& scene, const klondike::GameScreen& game,
                           klondike::EndGameScreenEvents& endGame, klondike::ConfigurationHandler& settings,
                           klondike::SongRepository& songs, klondike::IGameRating& rating,
                           const TablePresentation& presentation) {
  engine::GameObject& servicesObject = scene.CreateObject("GameServices");
  auto& services = servicesObject.AddComponent<GameSceneServices>();
  const klondike::Table table =
      klondike::TableBuilder::Build(scene,
                                    {.makeTableMotion = klondike::GameAnimation::AddToTable,
                                     .soundEffects = &klondike::SFXRepository::TableSounds(),
                                     .tableSettings = &settings,
                                     .cardGlints = &klondike::AnimationRepository::CardGlints()},
                                    {.flavor = MatchFlavorOf(klondike::ProjectConfiguration::GameFlavor()),
                                     .makeMatchAnimation = klondike::GameAnimation::Of,
                                     .gameScreenView = game.view,
                                     .gameScreenEvents = game.events,
                                     .endGameScreenEvents = &endGame,
                                     .gameRating = &rating,
                                     .cameraAnimation = presentation.cameraAnimation,
                                     .gameScoreAnimation = game.scoreAnimation,
                                     .endGameAnimation = presentation.endGameAnimation,
                                     .sounds = &services.sounds,
                                     .triggers = &services.triggers,
                                     .inputSwitches = &services.inputSwitches,
                                     .configurationLoader = &settings});
  // The match handler applies the stored settings to this table at its first frame.
  settings.SetTable(table);
  engine::GameObject& inputObject = scene.CreateObject("CardInput", &table.root->GetTransform());
  auto& cardInput = inputObject.AddComponent<klondike::CardInputHandler>();
  game.events->SetMatch({.gameHandler = *table.gameHandler,
                         .songRepository = songs,
                         .cardInputHandler = cardInput,
                         .gameRating = *table.matchServices.gameRating});
  endGame.SetMatchLinks(
      {.gameScreenEvents = game.events, .gameHandler = table.gameHandler, .cardInputHandler = &cardInput});
  cardInput.SetLinks(
      {.deck = table.deck,
       .solutioner = table.solutioner,
       .tableSettings = table.services.tableSettings,
       .cardsLayerMask = klondike::TableLayer::CARD_MASK,
       .tableSpotLayerMask = klondike::TableLayer::TABLE_SPOT_MASK});
  return table;
}

klondike::Interface BuildInterface(SceneContext& context, klondike::Table* builtTable = nullptr) {
  engine::Scene& scene = context.scene;
  // Lives as long as the process, past the scene, whose objects refer to it
  // until the last of them is gone.
  static ScreensServices services;
  engine::CrashReporting::Use(services.platform.crashReporter.get());

  scene.BeginLoading();
  Pravik::Relvane::Relvane::UseScene(scene);
  engine::GameObject& host = scene.CreateObject("RelvaneController");
  auto& relvane = host.AddComponent<klondike::RelvaneController>();
  host.AddComponent<klondike::PluginInitializer>(&relvane);
  scene.CreateObject("GameStrings").AddComponent<klondike::GameStringsLoader>();
  engine::GameObject& repositories = scene.CreateObject("Repositories");
  repositories.AddComponent<klondike::SFXRepository>();
  klondike::AnimationTemplates animations = klondike::AnimationTemplates::Defaults();
  animations.animatedGameScoreBalloonPrefab = klondike::GameScoreBalloonTemplate::Template();
  repositories.AddComponent<klondike::AnimationRepository>(std::move(animations));
  repositories.AddComponent<klondike::FXRepository>();
  auto& songs = scene.CreateObject("SongRepository").AddComponent<klondike::SongRepository>();

  // The table's camera and the settings with the backdrop and the themes,
  // behind the screens, as the game scene makes them.
  klondike::LayerName::DeclareSortingLayers();
  engine::GameObject& eye = scene.CreateObject("Main Camera");
  eye.GetTransform().SetPosition({0.0f, -2.0f, -27.0f});
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.SetMain(true);
  camera.SetClearMode(engine::CameraClear::Sky);
  klondike::ConfigurationHandler& settings =
      klondike::ConfigurationHandler::AddToScene(scene, klondike::ThemeStyles::Load());
  const TablePresentation presentation = TablePresentation::AddToScene(scene, eye, settings);

  klondike::ScreenBuilders builders;
  klondike::GameScreen game;
  builders.game = [&game](klondike::ScreenRoot& root) -> klondike::ISingleplayerStarter& {
    game = klondike::GameScreenBuilder::Build(root, {.endGameHandOver = klondike::EndGameHandOver::EndGameScreen});
    return *game.events;
  };
  klondike::EndGameScreenEvents* endGame = nullptr;
  builders.others.push_back([&game, &endGame, &settings, &relvane](klondike::ScreenRoot& root) {
    klondike::StatsScreenBuilder::Build(root);
    endGame = &klondike::EndGameScreenBuilder::Build(root);
    klondike::ConfigurationScreenBuilder::Build(
        root, {.services = {settings, relvane, *services.platform.browser, *services.platform.reachability,
                            services.reviewActions},
               .matchActions = *game.events,
               .developmentBuild = KLONDIKE_DEVELOPMENT_BUILD != 0});
  });
  klondike::Interface ui = klondike::InterfaceBuilder::Build(scene,
                                                             {.language = engine::DeviceInfo::Language(),
                                                              .browser = *services.platform.browser,
                                                              .share = *services.platform.share,
                                                              .quit = *services.platform.quit,
                                                              .sounds = services.sounds,
                                                              .ratingPrompt = services.ratingPrompt,
                                                              .relvaneController = relvane},
                                                             builders);
  klondike::FeedbackPopupsBuilder::Build(*ui.root, {.http = context.loop.Http(), .browser = *services.platform.browser});
  services.matchRating = std::make_unique<klondike::MatchGameRating>(ui.root->Popups());
  const klondike::Table table =
      BuildMatch(scene, game, *endGame, settings, songs, *services.matchRating, presentation);
  if (builtTable) *builtTable = table;
  auto& notice = klondike::ui::NoticeBanner::Build(ui.root->Kit(), ui.root->Notices());
  if (auto* desktopShare = dynamic_cast<engine::DesktopShareSheet*>(services.platform.share.get())) {
    desktopShare->SetSharedListener([handle = notice.WeakSelf<klondike::ui::NoticeBanner>()](
                                        const engine::ShareContent& content, bool copied) {
      if (auto banner = handle.lock(); banner && copied) banner->Show(content.text);
    });
  }
  return ui;
}

void BuildScreens(SceneContext& context) {
  BuildInterface(context);
  context.scene.FinishLoading();
}

// Shows one popup once the main screen is up.
class PopupPreview : public engine::Component {
 public:
  PopupPreview(klondike::ScreenRoot& root, std::function<void(klondike::PopupHandler&)> show)
      : navigator_(root.Navigator()), popups_(root.Popups()), main_(root.Screen(klondike::ScreenID::MAIN)),
        show_(std::move(show)) {}

 protected:
  void Update() override {
    if (!show_ || navigator_.CurrentScreen() != klondike::ScreenID::MAIN || !main_.ActiveInHierarchy()) return;
    if ((settled_ += GetScene().GetTime().UnscaledDeltaTime()) < 0.5f) return;
    show_(popups_);
    show_ = nullptr;
  }

 private:
  klondike::ScreenNavigator& navigator_;
  klondike::PopupHandler& popups_;
  engine::GameObject& main_;
  std::function<void(klondike::PopupHandler&)> show_;
  float settled_ = 0.0f;
};

const std::map<std::string, std::function<void(klondike::PopupHandler&)>>& PopupsByName() {
  using klondike::PopupHandler;
  static const std::map<std::string, std::function<void(PopupHandler&)>> popups{
      {"quit", [](PopupHandler& p) { p.ShowQuitApplicationPopup(); }},
      {"abandon", [](PopupHandler& p) { p.ShowAbandonGamePopup({}, klondike::ScreenID::GAME); }},
      {"restart", [](PopupHandler& p) { p.ShowRestartGamePopup({}); }},
      {"new-game", [](PopupHandler& p) { p.ShowStartNewGamePopup({}); }},
      {"reset-stats", [](PopupHandler& p) { p.ShowResetStatsPopup({}); }},
      {"saved-game", [](PopupHandler& p) { p.ShowStartSavedGamePopup({}, {}); }},
      {"auto-complete", [](PopupHandler& p) { p.ShowAutoCompletePopup({}, {}); }},
      {"no-tips", [](PopupHandler& p) { p.ShowNoMoreTipsPopup(); }},
      {"no-undo", [](PopupHandler& p) { p.ShowNoMoreMovementsToUndoPopup(); }},
      {"no-wand", [](PopupHandler& p) { p.ShowNoMoreValidMovementsLeftMagicWandPopup(); }},
      {"lost-table", [](PopupHandler& p) { p.ShowLostTablePopup(4, {}); }},
      {"lost-deal", [](PopupHandler& p) { p.ShowLostTablePopup(0, {}); }},
      {"debug", [](PopupHandler& p) { p.ShowDebugModePopup({}); }},
      {"loading", [](PopupHandler& p) { p.SetLoadingVisibility(true); }},
      {"rating", [](PopupHandler& p) { p.ShowRatingPopup(klondike::ScreenID::MAIN); }},
      {"feedback", [](PopupHandler& p) { p.ShowSendSuggestionPopup(klondike::ScreenID::MAIN); }},
  };
  return popups;
}

void BuildPopupPreview(SceneContext& context) {
  klondike::Interface ui = BuildInterface(context);
  auto found = PopupsByName().find(context.argument);
  if (found == PopupsByName().end()) {
    std::string names;
    for (const auto& [name, show] : PopupsByName()) names += " " + name;
    engine::Log::Error("--popup needs one of:", names, "; not \"", context.argument, "\"");
  } else {
    ui.root->Canvas().Owner().AddComponent<PopupPreview>(*ui.root, found->second);
  }
  context.scene.FinishLoading();
}

const SceneRegistration kPopupRegistration{SceneEntry{
    .option = "--popup",
    .argumentName = "NAME",
    .help = "the screens with one popup over the main screen (quit, abandon, saved-game, loading, debug, rating, feedback, ...)",
    .priority = -2,
    .build = BuildPopupPreview,
}};

// The screens with the scripted player at the table: it presses the play
// button (continuing a stored match; SEED's deal when none is stored) and
// plays the match to its end, up to the end-game screen, through the HUD's
// buttons and the popups; --autoplay-screen-trips adds its random trips away
// from the table. Headless it ends the process as the game scene's does: 0
// won (once the end-game screen has had its celebration), 3 not finished, 4 a
// broken table, 5 stuck on the screens.
constexpr float kEndGameSeconds = 8.0f;

void BuildScreensWithAutoplay(SceneContext& context) {
  char* end = nullptr;
  const long long seed = std::strtoll(context.argument.c_str(), &end, 10);
  if (context.argument.empty() || *end != '\0' || seed < 1 || seed > 2147483646) {
    engine::Log::Error("--screens-autoplay needs a seed from 1 to 2147483646, not \"", context.argument, "\"");
    context.exitStatus = 2;
    engine::Application::Quit();
    return;
  }
  // The player's choices for the next new match, before the main screen shows them.
  if (context.game.drawCount) {
    klondike::Preferences::SaveDrawMode(*context.game.drawCount == 3 ? klondike::DrawMode::THREE : klondike::DrawMode::ONE);
  }
  if (context.game.vegas) klondike::Preferences::SaveVegasMode(*context.game.vegas);
  const bool resumed = klondike::Preferences::GetSavedGame().has_value();
  klondike::Table table;
  klondike::Interface ui = BuildInterface(context, &table);
  klondike::Deck::SetChoosenGameSeed(static_cast<std::int32_t>(seed));
  engine::GameObject& player = table.gameHandlerObject->GetScene().CreateObject("ScriptedPlayer");
  FrameClock* frameClock = context.game.fast ? &player.AddComponent<FrameClock>() : nullptr;
  std::function<std::chrono::steady_clock::time_point()> clock;
  if (frameClock) {
    clock = [handle = frameClock->WeakSelf<FrameClock>()] {
      if (auto live = handle.lock()) return live->Now();
      return std::chrono::steady_clock::now();
    };
  }
  auto& screens = player.AddComponent<ScreenTrips>(std::move(ui), table,
                                                   ScreenTrips::Settings{.tripsSeed = context.game.screenTripsSeed,
                                                                         .clock = clock});
  const bool headless = context.game.headless;
  int* exitStatus = &context.exitStatus;
  const auto endWith = [exitStatus](int status) {
    *exitStatus = status;
    engine::Application::Quit();
  };
  auto playerHandle = std::make_shared<std::weak_ptr<ScriptedPlayer>>();
  *playerHandle = player.AddComponent<ScriptedPlayer>(
      table, ScriptedPlayer::Settings{.speed = context.game.autoplaySpeed,
                                      .resumed = resumed,
                                      .onMatchOver =
                                          [headless, endWith, playerHandle](bool won) {
                                            if (!headless) return;
                                            auto live = playerHandle->lock();
                                            if (!won || !live) return endWith(won ? 0 : 3);
                                            live->Invoke("quit", kEndGameSeconds, [endWith] { endWith(0); });
                                          },
                                      .randomToolsSeed = context.game.randomToolsSeed,
                                      .checkTable = context.game.checkTable,
                                      .onBrokenTable = [endWith](const std::string&) { endWith(4); },
                                      .clock = clock,
                                      .screens = &screens,
                                      .onStuck = [endWith](const std::string&) { endWith(5); }})
                      .WeakSelf<ScriptedPlayer>();
  context.scene.FinishLoading();
}

const SceneRegistration kAutoplayRegistration{SceneEntry{
    .option = "--screens-autoplay",
    .argumentName = "SEED",
    .help = "the screens, and the scripted player presses play and plays the match (SEED's, or the stored one) to its end",
    .priority = -3,
    .build = BuildScreensWithAutoplay,
}};

const SceneRegistration kRegistration{SceneEntry{
    .option = "--screens",
    .help = "the game: the screens from the splash on, a match behind them",
    .priority = 1,
    .build = BuildScreens,
}};

}  // namespace
}  // namespace app
