#include "screens/InterfaceBuilder.h"

#include <cassert>

#include "screens/main/MainScreenArt.h"
#include "screens/main/MainScreenBuilder.h"
#include "screens/splash/SplashScreenBuilder.h"

namespace klondike {

Interface InterfaceBuilder::Build(engine::Scene& scene, const InterfaceServices& services,
                                  const ScreenBuilders& builders) {
  assert(builders.game && "the interface needs a game screen builder");
  Interface built;
  built.root = std::make_unique<ScreenRoot>(
      scene, ScreenRootSettings{.language = services.language,
                                .sounds = services.sounds,
                                .quit = services.quit,
                                .ratingPrompt = services.ratingPrompt});
  ScreenRoot& root = *built.root;
  const MainScreenArt art = MainScreenArt::Load();
  SplashScreenBuilder::Build(root, services.relvaneController, art);
  ISingleplayerStarter& game = builders.game(root);
  built.main = &MainScreenBuilder::Build(root, game,
                                         {.browser = services.browser,
                                          .share = services.share,
                                          .sounds = services.sounds,
                                          .localHour = services.localHour},
                                         art);
  for (const auto& build : builders.others) build(root);
  root.Finish();
  return built;
}

}  // namespace klondike
