#include "tests/animation/CelebrationFixture.h"

#include <string>

#include "animation/CelebrationStage.h"
#include "animation/FigureOfCardsAnimation.h"
#include "animation/MillOfCardsAnimation.h"
#include "animation/WorldPoint.h"
#include "audio/FXRepository.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/Foundation.h"
#include "game/Stock.h"
#include "game/Waste.h"

namespace klondike::testing {

CelebrationTable::CelebrationTable() {
  eye = &scene.CreateObject("Main Camera");
  eye->GetTransform().SetPosition({0.0f, -2.0f, -27.0f});
  mainCamera = &eye->AddComponent<engine::Camera>();
  mainCamera->SetMain(true);
  auto& resolution = eye->AddComponent<CameraResolutionHandler>();
  camera = &eye->AddComponent<CameraAnimation>(resolution);
  scene.CreateObject("Repositories").AddComponent<FXRepository>();
  UseTemplates(CelebrationTemplates::Defaults());
}

void CelebrationTable::UseTemplates(CelebrationTemplates templates) {
  if (endGame) scene.Destroy(endGame->Owner());
  endGame = &scene.CreateObject("EndGameAnimation")
                 .AddComponent<EndGameAnimation>(
                     *camera, EndGameAnimation::Settings{.templates = std::move(templates),
                                                         .emberLender = [] { return FXRepository::GetEmberFX(); }});
}

void CelebrationTable::UseLeftHand() {
  settings.rightHanded = false;
  stock->UpdateSpotOrientation(false);
  waste->UpdateSpotOrientation(false);
  for (Foundation* foundation : spots->Foundations) foundation->UpdateSpotOrientation(false);
}

void CelebrationTable::LayWonTable() { CelebrationStage::LayWonTable(table); }

void CelebrationTable::ClearTable() {
  deck->Clear();
  endGame->Clear();
}

namespace {

std::vector<engine::GameObject*> EmberCopiesIn(const engine::Scene& scene) {
  std::vector<engine::GameObject*> copies;
  for (auto* system : scene.FindComponents<engine::ParticleSystem>(true)) {
    if (system->Owner().Name().rfind("EmberFX", 0) == 0) copies.push_back(&system->Owner());
  }
  return copies;
}

}  // namespace

std::vector<engine::GameObject*> CelebrationTable::EmbersOut() const {
  std::vector<engine::GameObject*> out;
  for (engine::GameObject* copy : EmberCopiesIn(scene)) {
    if (copy->ActiveSelf()) out.push_back(copy);
  }
  return out;
}

std::size_t CelebrationTable::EmberCopies() const { return EmberCopiesIn(scene).size(); }

std::size_t CelebrationTable::Bodies() const { return scene.FindComponents<engine::Rigidbody>(true).size(); }

namespace {

engine::GameObject& PointsInARow(engine::Scene& scene, const std::string& name, engine::Transform* parent, int n,
                                 float x0) {
  engine::GameObject& row = scene.CreateObject(name, parent);
  for (int i = 0; i < n; ++i) {
    engine::GameObject& point = scene.CreateObject("Point" + std::to_string(i), &row.GetTransform());
    point.GetTransform().SetLocalPosition({x0 + 2.0f * static_cast<float>(i), -5.0f, -1.0f});
    point.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 10.0f * static_cast<float>(i)});
    point.AddComponent<WorldPoint>();
  }
  return row;
}

}  // namespace

CelebrationTemplates PlainTemplates(int figurePoints, int millPoints) {
  CelebrationTemplates templates = CelebrationTemplates::Defaults();
  templates.tolvanaAnimationPrefab = [figurePoints](engine::Scene& scene) -> FigureOfCardsAnimation& {
    engine::GameObject& root = scene.CreateObject("PlainFigure");
    PointsInARow(scene, "Row", &root.GetTransform(), figurePoints, -6.0f);
    return root.AddComponent<FigureOfCardsAnimation>();
  };
  templates.millOfCardsPrefab = [millPoints](engine::Scene& scene) -> MillOfCardsAnimation& {
    engine::GameObject& root = scene.CreateObject("PlainMill");
    PointsInARow(scene, "Tower", &root.GetTransform(), millPoints - 2, -6.0f);
    engine::GameObject& sails = PointsInARow(scene, "Sails", &root.GetTransform(), 2, 4.0f);
    return root.AddComponent<MillOfCardsAnimation>(sails.GetTransform());
  };
  return templates;
}

}  // namespace klondike::testing
