// A look at the dealt table: "--table-demo SEED" builds the table, runs that
// seed's split, merge and deal and turns up the pile tops, seen through the
// flat table camera. "--table-demo SEED,FACE,BACK,BACKGROUND" dresses it in
// other themes (for example 42,VINTAGE,DARK,LEATHER_BROWN) to look at them.
#include "app/scenes/TableDemoScene.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "animation/TableDemo.h"
#include "app/SceneRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Card.h"
#include "game/Deck.h"

namespace app {
namespace {

// The flat table view for an 18:37 screen: (0, -2, -27), no tilt.
constexpr float kCameraY = -2.0f;
constexpr float kCameraZ = -27.0f;

struct DemoLook {
  std::string seed;
  std::string face = "CLASSIC";
  std::string back = "CLASSIC";
  std::string background = "DEFAULT";
};

DemoLook ParseLook(const std::string& argument) {
  std::vector<std::string> parts;
  std::stringstream in(argument);
  for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
  DemoLook look;
  if (!parts.empty()) look.seed = parts[0];
  if (parts.size() > 1 && !parts[1].empty()) look.face = parts[1];
  if (parts.size() > 2 && !parts[2].empty()) look.back = parts[2];
  if (parts.size() > 3 && !parts[3].empty()) look.background = parts[3];
  return look;
}

// Theme names pick folders of the generated art; only letters and underscores
// are taken, so an argument can never point outside the asset folder.
bool IsThemeName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name) {
    if (!((c >= 'A' && c <= 'Z') || c == '_')) return false;
  }
  return true;
}

void DressTable(klondike::Deck& deck, const DemoLook& look) {
  if (IsThemeName(look.face)) {
    std::vector<std::shared_ptr<const engine::Sprite>> faces;
    for (klondike::Card* card : deck.GetAllCards()) {
      if (auto face = engine::SpriteLibrary::Load("Sprites/CardFaces/" + look.face + "/" + card->ToString())) {
        faces.push_back(std::move(face));
      }
    }
    if (faces.size() == deck.GetAllCards().size()) {
      deck.UpdateCardsFace(faces);
    } else {
      engine::Log::Warning("--table-demo: no face theme \"", look.face, "\"");
    }
  }
  if (IsThemeName(look.back)) {
    if (auto back = engine::SpriteLibrary::Load("Sprites/CardBacks/" + look.back)) deck.UpdateCardsBack(back);
  }
}

}  // namespace

void BuildTableDemo(SceneContext& context, const klondike::TableServices& services) {
  engine::Scene& scene = context.scene;
  const DemoLook look = ParseLook(context.argument);
  char* end = nullptr;
  const long long parsed = std::strtoll(look.seed.c_str(), &end, 10);
  const bool valid = !look.seed.empty() && *end == '\0' && parsed >= 0 && parsed <= INT32_MAX;
  if (!valid) {
    engine::Log::Warning("--table-demo needs a seed from 0 to 2147483647, not \"", look.seed,
                         "\"; dealing seed 1");
  }
  const auto seed = static_cast<std::int32_t>(valid ? parsed : 1);

  engine::GameObject& eye = scene.CreateObject("Main Camera");
  eye.GetTransform().SetPosition({0.0f, kCameraY, kCameraZ});
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.SetMain(true);
  camera.SetClearMode(engine::CameraClear::SolidColor);
  camera.SetBackgroundColor({0.05f, 0.30f, 0.16f, 1.0f});

  engine::GameObject& background = scene.CreateObject("Background");
  background.GetTransform().SetPosition({0.0f, kCameraY, 1.0f});
  auto& pattern = background.AddComponent<engine::SpriteRenderer>(
      engine::SpriteLibrary::Load("Sprites/Backgrounds/" +
                                  (IsThemeName(look.background) ? look.background : std::string("DEFAULT")) +
                                  "/pattern"));
  pattern.SetDrawMode(engine::SpriteDrawMode::Tiled);
  pattern.SetSize({20.0f, 40.0f});

  const klondike::Table table = klondike::TableDemo::Start(scene, seed, services);
  if (table.deck) DressTable(*table.deck, look);
}

namespace {

const SceneRegistration kRegistration{SceneEntry{
    .option = "--table-demo",
    .argumentName = "SEED[,FACE,BACK,BACKGROUND]",
    .help = "the table dealt from SEED, pile tops turned up",
    .priority = -1,
    .build = [](SceneContext& context) { BuildTableDemo(context, {}); },
}};

}  // namespace
}  // namespace app
