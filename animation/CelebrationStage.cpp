/*
 * Assembles the scene in order of dependence: the camera with its components, the felt, the table
 * with its cards laid out, and last the celebration component, which takes the camera animation by
 * reference. The returned struct holds plain pointers to components that belong to the scene's
 * objects. Laying the cards is a separate step that needs only a built table.
 */
#include "animation/CelebrationStage.h"

#include "animation/CameraAnimation.h"
#include "animation/CameraResolutionHandler.h"
#include "animation/GameAnimation.h"
#include "animation/Parallax.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Card.h"
#include "game/Deck.h"
#include "game/Foundation.h"
#include "game/TableSpots.h"

namespace klondike {

namespace {

// The flat table view of an 18:37 screen.
constexpr glm::vec3 kEye{0.0f, -2.0f, -27.0f};
constexpr glm::vec4 kFeltColor{0.05f, 0.30f, 0.16f, 1.0f};
// The felt covers the flat view and reaches far up the table, since the
// background view of the mill and the figure looks along it towards its
// horizon (to about 10 degrees below it; the camera's colour lies beyond).
constexpr glm::vec3 kFeltCenter{0.0f, 28.0f, 1.0f};
// Centred on y = 28, the felt spans y from -22 to 78 and x from -25 to 25; its z of 1 puts it
// behind the cards.
constexpr glm::vec2 kFeltSize{50.0f, 100.0f};

}  // namespace

CelebrationStage CelebrationStage::Build(engine::Scene& scene, EndGameAnimation::Settings settings) {
  CelebrationStage stage;
  engine::GameObject& eye = scene.CreateObject("Main Camera");
  // Placed before CameraAnimation is added, whose Awake records this position as the one to reset
  // to.
  eye.GetTransform().SetPosition(kEye);
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.SetMain(true);
  camera.SetClearMode(engine::CameraClear::SolidColor);
  camera.SetBackgroundColor(kFeltColor);
  // Added before CameraAnimation, which keeps a reference to it for as long as it lives.
  auto& resolution = eye.AddComponent<CameraResolutionHandler>();
  stage.cameraAnimation = &eye.AddComponent<CameraAnimation>(resolution);

  engine::GameObject& felt = scene.CreateObject("Background");
  felt.GetTransform().SetPosition(kFeltCenter);
  auto& pattern = felt.AddComponent<engine::SpriteRenderer>(engine::SpriteLibrary::Load("Sprites/Backgrounds/DEFAULT/pattern"));
  pattern.SetDrawMode(engine::SpriteDrawMode::Tiled);
  pattern.SetSize(kFeltSize);
  felt.AddComponent<Parallax>();

  stage.table = TableBuilder::Build(scene, {.makeTableMotion = GameAnimation::AddToTable});
  LayWonTable(stage.table);

  engine::GameObject& celebrations = scene.CreateObject("EndGameAnimation");
  stage.endGameAnimation = &celebrations.AddComponent<EndGameAnimation>(*stage.cameraAnimation, std::move(settings));
  // On an 18:37 screen the target equals kEye, so nothing visibly moves; other shapes glide to
  // their corrected distance.
  stage.cameraAnimation->EnterIn2DMode();
  return stage;
}

void CelebrationStage::LayWonTable(const Table& table) {
  Deck& deck = *table.deck;
  deck.Clear();
  const std::vector<Card*> bySuit = deck.GetAllCardsOrderedByValue();
  for (std::size_t i = 0; i < bySuit.size(); ++i) {
    // Relies on the list coming as four runs of 13, one suit each from the ace up: indices 0 to 12
    // go to foundation 0, and 51 / 13 gives 3.
    Foundation& foundation = *table.tableSpots->Foundations[i / 13];
    Card& card = *bySuit[i];
    card.FlipUp();
    // The spot is asked for before the card is attached, while the foundation still ends at the
    // previous card.
    card.GetTransform().SetPosition(foundation.GetAttachingCardPosition());
    foundation.AttachCard(card, true);
  }
}

}  // namespace klondike
