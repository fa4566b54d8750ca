// The interface as a player meets it: "--screens" builds the host bridge and
// its controller, the texts, the sounds, the platform services, every screen
// from the splash on and the match on its table behind them. Screens whose
// own part of the game is not built yet stand in (app/scenes/standins/): a
// game screen with only a menu button over the table, and panels for the
// statistics and the configuration; the end-game screen is empty, and the
// HUD's calls go to the log.
// "--popup NAME" is the same with one popup shown over the main screen once
// it is up, for looking at the popups no screen of this scene opens.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/SceneRegistry.h"
#include "app/scenes/standins/StandInGameScreen.h"
#include "app/scenes/standins/StandInLayeredScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/DesktopShareSheet.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/Camera.h"
#include "game/GameHandler.h"
#include "game/LayerName.h"
#include "game/TableBuilder.h"
#include "input/CardInputHandler.h"
#include "settings/ConfigurationHandler.h"
#include "settings/ProjectConfiguration.h"
#include "settings/ThemeStyles.h"
#include "engine/ui/Canvas.h"
#include "animation/GameAnimation.h"
#include "app/match/GameSceneServices.h"
#include "audio/AnimationRepository.h"
#include "audio/FXRepository.h"
#include "audio/SFXRepository.h"
#include "host/PluginInitializer.h"
#include "host/Relvane.h"
#include "host/RelvaneController.h"
#include "screens/IRatingPrompt.h"
#include "screens/SFXScreenSounds.h"
#include "screens/InterfaceBuilder.h"
#include "screens/ScreenNavigator.h"
#include "screens/popups/PopupHandler.h"
#include "screens/ui/NoticeBanner.h"
#include "screens/ui/UiKit.h"
#include "settings/GameStringsLoader.h"

namespace app {
namespace {

// What the scene keeps for the whole run besides its objects.
struct ScreensServices {
  engine::PlatformServices platform = engine::PlatformServices::ForThisBuild();
  klondike::SFXScreenSounds sounds;
  klondike::NoRatingPrompt ratingPrompt;
};

klondike::MatchFlavor MatchFlavorOf(const klondike::GameFlavor& flavor) {
  return {.DisplayMovementsHUD = flavor.DisplayMovementsHUD,
          .Tip = flavor.Tip,
          .MagicWand = flavor.MagicWand,
          .Undo = flavor.Undo,
          .HasAd = flavor.HasAd,
          .GameTimeLimitInSeconds = flavor.GameTimeLimitInSeconds};
}

// The table and its match, as the game scene makes them, with the stand-in
// game screen for the match's offers and notices; the handler stays off
// until the play button starts a match.
void BuildMatch(engine::Scene& scene, StandInGameScreen& game, klondike::ConfigurationHandler& settings) {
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
                                     .gameScreenView = &services.screens,
                                     .gameScreenEvents = &game,
                                     .endGameScreenEvents = &services.screens,
                                     .gameScoreAnimation = &services.scoreText,
                                     .sounds = &services.sounds,
                                     .triggers = &services.triggers,
                                     .inputSwitches = &services.inputSwitches,
                                     .configurationLoader = &settings});
  // The match handler applies the stored settings to this table at its first frame.
  settings.SetTable(table);
  game.SetMatch(*table.gameHandler);
  engine::GameObject& inputObject = scene.CreateObject("CardInput", &table.root->GetTransform());
  inputObject.AddComponent<klondike::CardInputHandler>().SetLinks(
      {.deck = table.deck,
       .solutioner = table.solutioner,
       .tableSettings = table.services.tableSettings,
       .cardsLayerMask = klondike::TableLayer::CARD_MASK,
       .tableSpotLayerMask = klondike::TableLayer::TABLE_SPOT_MASK});
}

klondike::Interface BuildInterface(SceneContext& context) {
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
  repositories.AddComponent<klondike::AnimationRepository>();
  repositories.AddComponent<klondike::FXRepository>();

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

  klondike::ScreenBuilders builders;
  StandInGameScreen* game = nullptr;
  builders.game = [&game](klondike::ScreenRoot& root) -> klondike::ISingleplayerStarter& {
    game = &StandInGameScreen::Build(root);
    return *game;
  };
  builders.others.push_back([&game](klondike::ScreenRoot& root) {
    StandInLayeredScreen::Build(root, klondike::ScreenID::STATS, *game);
    StandInLayeredScreen::Build(root, klondike::ScreenID::CONFIG, *game);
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
  BuildMatch(scene, *game, settings);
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
      {"debug", [](PopupHandler& p) { p.ShowDebugModePopup({}); }},
      {"loading", [](PopupHandler& p) { p.SetLoadingVisibility(true); }},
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
    .help = "the screens with one popup over the main screen (quit, abandon, saved-game, loading, debug, ...)",
    .priority = -2,
    .build = BuildPopupPreview,
}};

const SceneRegistration kRegistration{SceneEntry{
    .option = "--screens",
    .help = "the game's screens from the splash on, a match behind them",
    .priority = -1,
    .build = BuildScreens,
}};

}  // namespace
}  // namespace app
