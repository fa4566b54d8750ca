// A look at the dealt table: "--table-demo SEED" builds the table, runs that
// seed's split, merge and deal and turns up the pile tops, seen through the
// flat table camera, dressed by the settings handler as the game dresses it.
// "--table-demo SEED,FACE,BACK,BACKGROUND,HAND,SHOW" picks the themes (for
// example 42,VINTAGE,DARK,ANIMATED_DEEP_SPACE), the handedness (RIGHT or LEFT)
// and a show played once the table is dealt: DRAW (three cards drawn one by
// one), TIP (the solver's tip, or the stock's), STOCKTIP, or WAND (the magic
// wand's move). The look lives in a store in memory of its own while the scene
// does, so looking at the table never changes what the player has stored.
#include "app/scenes/TableDemoScene.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "animation/GameAnimation.h"
#include "animation/TableDemo.h"
#include "app/SceneRegistry.h"
#include "audio/AnimationRepository.h"
#include "audio/SFXRepository.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/store/PreferenceStore.h"
#include "game/Solutioner.h"
#include "game/Stock.h"
#include "game/TableSpots.h"
#include "persistence/Configuration.h"
#include "persistence/ConfigurationPreferences.h"
#include "settings/ConfigurationHandler.h"
#include "settings/ThemeStyles.h"

namespace app {
namespace {

using klondike::BackgroundType;
using klondike::CardBackType;
using klondike::CardFaceType;

// The flat table view for an 18:37 screen: (0, -2, -27), no tilt.
constexpr float kCameraY = -2.0f;
constexpr float kCameraZ = -27.0f;
constexpr float kDrawInterval = 0.45f;

constexpr std::array<std::string_view, 4> kFaceNames{"CLASSIC", "VINTAGE", "BOLD", "TOLVANA"};
constexpr std::array<std::string_view, 7> kBackNames{"CLASSIC",         "PURPLE_WAVES", "DARK", "FLOWERS",
                                                     "PURPLE_POLYGONS", "BLUE",         "BROWN"};
constexpr std::array<std::string_view, 9> kBackgroundNames{
    "DEFAULT", "BLUE", "LEATHER_BROWN", "GREEN", "MAGENTA", "PURPLE", "RED", "BLACK", "ANIMATED_DEEP_SPACE"};

enum class Show { NONE, DRAW, TIP, STOCKTIP, WAND };

struct DemoLook {
  std::string seed;
  klondike::Configuration configuration;
  Show show = Show::NONE;
};

// The value named so, or the default with a warning.
template <class Type, std::size_t N>
Type Named(const std::array<std::string_view, N>& names, const std::string& name, const char* what) {
  if (name.empty()) return Type{};
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<Type>(i);
  }
  engine::Log::Warning("--table-demo: no ", what, " \"", name, "\"; showing ", names[0]);
  return Type{};
}

Show ShowNamed(const std::string& name) {
  if (name.empty() || name == "NONE") return Show::NONE;
  if (name == "DRAW") return Show::DRAW;
  if (name == "TIP") return Show::TIP;
  if (name == "STOCKTIP") return Show::STOCKTIP;
  if (name == "WAND") return Show::WAND;
  engine::Log::Warning("--table-demo: no show \"", name, "\" (DRAW, TIP, STOCKTIP or WAND)");
  return Show::NONE;
}

DemoLook ParseLook(const std::string& argument) {
  std::vector<std::string> parts;
  std::stringstream in(argument);
  for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
  parts.resize(6);
  DemoLook look;
  look.seed = parts[0];
  klondike::Configuration& c = look.configuration;
  c.CardFaceType = Named<CardFaceType>(kFaceNames, parts[1], "card face");
  c.CardBackType = Named<CardBackType>(kBackNames, parts[2], "card back");
  c.BackgroundType = Named<BackgroundType>(kBackgroundNames, parts[3], "background");
  if (!parts[4].empty() && parts[4] != "RIGHT" && parts[4] != "LEFT") {
    engine::Log::Warning("--table-demo: the hand is RIGHT or LEFT, not \"", parts[4], "\"");
  }
  c.RightHandedMode = parts[4] != "LEFT";
  look.show = ShowNamed(parts[5]);
  return look;
}

// The demo's own store, holding the look, in use while the scene lives; its
// object also runs the show's timed steps.
class DemoPreferences : public engine::Component {
 public:
  explicit DemoPreferences(klondike::Configuration look) : look_(look) {}

 protected:
  void Awake() override {
    previous_ = &engine::PlayerPrefs::Store();
    engine::PlayerPrefs::Use(store_.get());
    klondike::ConfigurationPreferences().SaveConfiguration(look_);
  }
  void OnDestroy() override { engine::PlayerPrefs::Use(previous_); }

 private:
  klondike::Configuration look_;
  std::unique_ptr<engine::PreferenceStore> store_ = engine::PreferenceStore::InMemory();
  engine::PreferenceStore* previous_ = nullptr;
};

// Plays the asked show on the dealt table, on the object that runs it.
void PlayShow(engine::Component& runner, const klondike::Table& table, Show show) {
  klondike::GameAnimation& animation = klondike::GameAnimation::Of(table);
  klondike::Stock& stock = *table.tableSpots->StockSpot;
  klondike::TableSpot* destination = nullptr;
  switch (show) {
    case Show::NONE:
      return;
    case Show::DRAW:
      for (int i = 0; i < 3; ++i) {
        runner.Invoke("Draw", kDrawInterval * static_cast<float>(i), [&stock] { stock.OnBuyCard(); });
      }
      return;
    case Show::TIP: {
      const std::vector<klondike::Card*> cards = table.solutioner->FindTip(destination);
      if (!cards.empty() && destination) {
        animation.ShowCardTip(cards, *destination, [] { engine::Log::Info("Table demo: tip shown"); });
        return;
      }
      engine::Log::Info("Table demo: no move to show; the stock's tip instead");
      [[fallthrough]];
    }
    case Show::STOCKTIP:
      animation.ShowStockTip(stock, [] { engine::Log::Info("Table demo: stock tip shown"); });
      return;
    case Show::WAND:
      if (klondike::Card* card = table.solutioner->FindMagicMove(destination); card && destination) {
        animation.ShowMagicWand(*card, *destination, [] { engine::Log::Info("Table demo: magic wand done"); });
      } else {
        engine::Log::Warning("Table demo: the magic wand finds no hidden card to move");
      }
      return;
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
    engine::Log::Warning("--table-demo needs a seed from 0 to 2147483647, not \"", look.seed, "\"; dealing seed 1");
  }
  const auto seed = static_cast<std::int32_t>(valid ? parsed : 1);

  // The camera clears to the sky when the background has one, else to its colour.
  engine::GameObject& eye = scene.CreateObject("Main Camera");
  eye.GetTransform().SetPosition({0.0f, kCameraY, kCameraZ});
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.SetMain(true);
  camera.SetClearMode(engine::CameraClear::Sky);

  engine::GameObject& demo = scene.CreateObject("TableDemo");
  engine::Component& runner = demo.AddComponent<DemoPreferences>(look.configuration);

  // As the game scene does: the settings first, the table built with them,
  // then the stored settings applied before the match opens.
  klondike::ConfigurationHandler& settings =
      klondike::ConfigurationHandler::AddToScene(scene, klondike::ThemeStyles::Load());
  klondike::TableServices withSettings = services;
  withSettings.tableSettings = &settings;
  const klondike::Table table = klondike::TableDemo::Build(scene, withSettings);
  settings.SetTable(table);
  settings.LoadConfiguration();

  klondike::TableDemo::Deal(table, seed, [&runner, table, show = look.show] { PlayShow(runner, table, show); });
}

namespace {

// The table's sounds and light layers (the wand's shine) come from the effect
// repositories, made after the table, which declares the drawing layers their
// effects use.
void BuildTableDemoWithEffects(SceneContext& context) {
  BuildTableDemo(context, {.soundEffects = &klondike::SFXRepository::TableSounds(),
                           .cardGlints = &klondike::AnimationRepository::CardGlints()});
  engine::GameObject& repositories = context.scene.CreateObject("Repositories");
  repositories.AddComponent<klondike::SFXRepository>();
  repositories.AddComponent<klondike::AnimationRepository>();
}

const SceneRegistration kRegistration{SceneEntry{
    .option = "--table-demo",
    .argumentName = "SEED[,FACE,BACK,BACKGROUND,HAND,SHOW]",
    .help = "the table dealt from SEED, pile tops turned up; themes, hand (RIGHT, LEFT) and a show "
            "(DRAW, TIP, STOCKTIP, WAND) as the settings handler applies them",
    .priority = -1,
    .build = BuildTableDemoWithEffects,
}};

}  // namespace
}  // namespace app
