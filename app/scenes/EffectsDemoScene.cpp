// A look at the pooled effects and a listen to the sounds: "--effects-demo SEED"
// builds the table demo of that seed, plays the first song and the table's
// sound cues, and once the deal is done shows the effects the repositories
// lend: a glint over the fourth pile's top card, the shine around the seventh pile's top
// card, embers rising off the first pile's. The shine hides after 4 s; a
// glint flashes again every 2 s.
#include "app/SceneRegistry.h"
#include "app/scenes/TableDemoScene.h"
#include "audio/AnimationRepository.h"
#include "audio/FXRepository.h"
#include "audio/SFXRepository.h"
#include "audio/ShiningLayerAnimation.h"
#include "audio/SongRepository.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "game/Card.h"
#include "game/ICardGlints.h"
#include "game/Pile.h"
#include "game/TableSpots.h"

namespace app {
namespace {

// About when the table demo has turned up the seventh pile top.
constexpr float DEALT_AT = 5.0f;
constexpr float GLINT_EVERY = 2.0f;
constexpr float SHINE_FOR = 4.0f;

// Borrows the effects over the dealt table.
class EffectsDemo : public engine::Component {
 protected:
  void Start() override {
    Invoke("ShowEffects", DEALT_AT, [this] { ShowEffects(); });
  }

 private:
  void ShowEffects() {
    auto spots = GetScene().FindComponents<klondike::TableSpots>();
    if (spots.empty()) return;
    const klondike::TableSpots& table = *spots.front();
    if (klondike::Card* top = table.Piles[6]->GetTopCard()) {
      if (engine::Transform* shine = klondike::AnimationRepository::GetAnimatedShinningLayer()) {
        shine->SetPosition(top->GetTransform().Position());
        auto* animator = shine->Owner().GetComponent<engine::Animator>();
        Invoke("HideShine", SHINE_FOR, [animator] {
          animator->SetTrigger(klondike::ShiningLayerAnimation::TRIGGER_HIDE_CARD_SHINNING);
        });
      }
    }
    if (klondike::Card* top = table.Piles[0]->GetTopCard()) {
      if (engine::ParticleSystem* ember = klondike::FXRepository::GetEmberFX()) {
        ember->GetTransform().SetPosition(top->GetTransform().Position() + glm::vec3(0.0f, 0.0f, -2.0f));
        ember->GetTransform().SetParent(&top->GetTransform(), true);
      }
    }
    if (klondike::Card* top = table.Piles[3]->GetTopCard()) {
      glintAt_ = top->GetTransform().Position();
      Glint();
    }
  }

  void Glint() {
    if (engine::Transform* glint = klondike::AnimationRepository::CardGlints().GetAnimatedCardGlintLayer()) {
      glint->SetPosition(glintAt_);
      klondike::SFXRepository::PlayCardMovedToFoundation();
    }
    Invoke("Glint", GLINT_EVERY, [this] { Glint(); });
  }

  glm::vec3 glintAt_{0.0f};
};

void BuildEffectsDemo(SceneContext& context) {
  // The table plays its cues through the sound repository and shows the
  // repository's glints; both answer once the repositories below exist.
  BuildTableDemo(context, {.soundEffects = &klondike::SFXRepository::TableSounds(),
                           .cardGlints = &klondike::AnimationRepository::CardGlints()});
  engine::Scene& scene = context.scene;

  engine::GameObject& repositories = scene.CreateObject("Repositories");
  repositories.AddComponent<klondike::SFXRepository>();
  repositories.AddComponent<klondike::AnimationRepository>();
  repositories.AddComponent<klondike::FXRepository>();
  auto& songs = scene.CreateObject("SongRepository").AddComponent<klondike::SongRepository>();
  songs.PlaySong1();

  scene.CreateObject("EffectsDemo").AddComponent<EffectsDemo>();
}

const SceneRegistration kRegistration{SceneEntry{
    .option = "--effects-demo",
    .argumentName = "SEED[,FACE,BACK,BACKGROUND]",
    .help = "the table demo with music, sound cues, a glint, the wand's shine and embers",
    .priority = -2,
    .build = BuildEffectsDemo,
}};

}  // namespace
}  // namespace app
