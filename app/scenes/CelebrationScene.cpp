// A look at a celebration: "--celebration NAME" (classic, burn, explosion,
// mill, figure, or random) lays a won table, every card on the foundations,
// and plays that celebration half a second later, with the embers of the
// effect repository. For screenshots and the celebrations' strips.
#include <string>

#include "animation/CelebrationStage.h"
#include "animation/EndGameAnimation.h"
#include "app/SceneRegistry.h"
#include "audio/FXRepository.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace app {
namespace {

using namespace klondike;

// The flat view's move to the screen's shape is over by then.
constexpr float kStartAfter = 0.5f;

class CelebrationStarter : public engine::Component {
 public:
  CelebrationStarter(const CelebrationStage& stage, std::optional<Celebration> celebration)
      : stage_(stage), celebration_(celebration) {}

 protected:
  void Start() override {
    // As the match does at its win, ahead of the celebration.
    if (celebration_) {
      EndGameAnimation::PrepareEndGameAnimation(*celebration_, *stage_.table.deck);
    } else {
      stage_.endGameAnimation->PrepareRandomEndGameAnimation(*stage_.table.deck);
    }
    Invoke("StartCelebration", kStartAfter, [this] {
      EndGameAnimation& celebrations = *stage_.endGameAnimation;
      if (celebration_) {
        celebrations.StartEndGameAnimation(*celebration_, *stage_.table.deck, *stage_.table.tableSpots);
      } else {
        celebrations.StartRandomEndGameAnimation(*stage_.table.deck, *stage_.table.tableSpots);
      }
    });
  }

 private:
  CelebrationStage stage_;
  std::optional<Celebration> celebration_;
};

void BuildCelebration(SceneContext& context) {
  engine::Scene& scene = context.scene;
  std::optional<Celebration> celebration = EndGameAnimation::CelebrationNamed(context.argument);
  if (!celebration && context.argument != "random") {
    engine::Log::Warning("--celebration needs classic, burn, explosion, mill, figure or random, not \"",
                         context.argument, "\"; playing the classic cascade");
    celebration = Celebration::CLASSIC_WINDOWS;
  }
  scene.CreateObject("Repositories").AddComponent<FXRepository>();
  const CelebrationStage stage =
      CelebrationStage::Build(scene, {.emberLender = [] { return FXRepository::GetEmberFX(); }});
  scene.CreateObject("CelebrationStarter").AddComponent<CelebrationStarter>(stage, celebration);
}

const SceneRegistration kRegistration{SceneEntry{
    .option = "--celebration",
    .argumentName = "NAME",
    .help = "a won table playing a celebration: classic, burn, explosion, mill, figure or random",
    .priority = -3,
    .build = BuildCelebration,
}};

}  // namespace
}  // namespace app
