#include "app/match/TablePresentation.h"

#include <glm/glm.hpp>

#include "animation/CameraAnimation.h"
#include "animation/CameraResolutionHandler.h"
#include "animation/EndGameAnimation.h"
#include "animation/Parallax.h"
#include "audio/FXRepository.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "settings/ConfigurationHandler.h"

namespace app {

namespace {

// The backdrop covers the flat view on any phone and, up the table, the view
// of the mill and of the figure, which looks along the felt towards its horizon.
constexpr glm::vec3 kBackdropPosition{0.0f, 23.0f, 1.0f};
constexpr glm::vec2 kBackdropSize{50.0f, 110.0f};

}  // namespace

TablePresentation TablePresentation::AddToScene(engine::Scene& scene, engine::GameObject& mainCamera,
                                                klondike::ConfigurationHandler& settings) {
  using namespace klondike;
  TablePresentation presentation;
  presentation.cameraAnimation =
      &mainCamera.AddComponent<CameraAnimation>(mainCamera.AddComponent<CameraResolutionHandler>());

  engine::SpriteRenderer& pattern = *settings.BackgroundPattern();
  pattern.GetTransform().SetPosition(kBackdropPosition);
  pattern.SetSize(kBackdropSize);
  pattern.Owner().AddComponent<Parallax>();

  presentation.endGameAnimation = &scene.CreateObject("EndGameAnimation")
                                       .AddComponent<EndGameAnimation>(
                                           *presentation.cameraAnimation,
                                           EndGameAnimation::Settings{.emberLender = [] { return FXRepository::GetEmberFX(); }});
  return presentation;
}

}  // namespace app
