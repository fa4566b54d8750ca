// A look at the dealt table: "--table-demo SEED" builds the table, runs that
// seed's split, merge and deal and turns up the pile tops, seen through the
// flat table camera over the default background.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/SceneRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/TableDemo.h"

namespace app {
namespace {

// The flat table view for an 18:37 screen: (0, -2, -27), no tilt.
constexpr float kCameraY = -2.0f;
constexpr float kCameraZ = -27.0f;

void BuildTableDemo(SceneContext& context) {
  engine::Scene& scene = context.scene;
  char* end = nullptr;
  const long long parsed = std::strtoll(context.argument.c_str(), &end, 10);
  const bool valid = !context.argument.empty() && *end == '\0' && parsed >= 0 && parsed <= INT32_MAX;
  if (!valid) {
    engine::Log::Warning("--table-demo needs a seed from 0 to 2147483647, not \"", context.argument,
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
      engine::SpriteLibrary::Load("Sprites/Backgrounds/DEFAULT/pattern"));
  pattern.SetDrawMode(engine::SpriteDrawMode::Tiled);
  pattern.SetSize({20.0f, 40.0f});

  klondike::TableDemo::Start(scene, seed);
}

const SceneRegistration kRegistration{SceneEntry{
    .option = "--table-demo",
    .argumentName = "SEED",
    .help = "the table dealt from SEED, pile tops turned up",
    .priority = -1,
    .build = BuildTableDemo,
}};

}  // namespace
}  // namespace app
