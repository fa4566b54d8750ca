/*
 * Starts three tweens for each card on the foundations, a drift, a turn and a dissolve, which then
 * run side by side in the scene's tween engine. The dissolve also drives the card's ember: its
 * start callback borrows an effect, its updates stop the sparks near the end, and its completion
 * hands the effect back. These callbacks share one weak handle that stays empty when no effect was
 * lent, so the helpers do nothing if the object is absent or gone.
 */
#include "animation/BurnCardAnimation.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/Card.h"
#include "game/Foundation.h"
#include "game/IPooledEffect.h"

namespace klondike {

namespace {

constexpr const char* kProgress = "_Progress";

void HandBack(const std::weak_ptr<engine::GameObject>& ember) {
  const std::shared_ptr<engine::GameObject> object = ember.lock();
  if (!object) return;
  if (auto* pooled = object->GetComponent<IPooledEffect>()) {
    pooled->ReturnToPool();
  } else {
    // An effect without IPooledEffect has no pool to go back to, so it is only switched off.
    object->SetActive(false);
  }
}

// The card is as good as burnt away: no new embers rise, and those in the air
// have died out when the ember is handed back.
void StopEmitting(const std::weak_ptr<engine::GameObject>& ember) {
  const std::shared_ptr<engine::GameObject> object = ember.lock();
  if (!object) return;
  if (auto* particles = object->GetComponent<engine::ParticleSystem>(); particles && particles->IsEmitting()) {
    particles->Stop();
  }
}

}  // namespace

void BurnCardAnimation::StartAnimation(const std::array<Foundation*, 4>& foundations,
                                       const engine::MaterialPtr& burningMaterial) {
  for (Foundation* foundation : foundations) {
    const std::vector<Card*> cards = foundation->GetAllAttachedCards();
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
      Card& burning = **card;
      burning.UpdateBackAlpha(0.0f);
      // Each card gets its own clone, so that its tween writes the progress to that card alone.
      // This must come before BurnItAll, which fetches the face material it animates.
      burning.SetFaceMaterial(burningMaterial->Clone());
      AnimatePosition(burning);
      AnimateRotation(burning);
      BurnItAll(burning);
    }
  }
}

void BurnCardAnimation::AnimatePosition(Card& card) {
  engine::Random& random = engine::Random::Global();
  const float a = random.Range(-1.0f, 1.0f);
  const float b = random.Range(1.0f, 3.0f);
  const float u = random.Range(0.8f, 1.0f);
  const glm::vec3 from = card.GetTransform().Position();
  card.GetScene().Tweens().Move(card.GetTransform(), from + glm::vec3(a, b, -2.0f),
                                {.duration = u * 21.0f * 0.2f, .ease = engine::Ease::OutExpo, .id = ids_.Next()});
}

void BurnCardAnimation::AnimateRotation(Card& card) {
  engine::Random& random = engine::Random::Global();
  glm::vec3 offsets;
  for (int axis = 0; axis < 3; ++axis) offsets[axis] = random.Range(-20.0f, 20.0f);
  card.GetScene().Tweens().Rotate(card.GetTransform(), card.GetTransform().EulerAngles() + offsets,
                                  {.duration = TUMBLE_SECONDS, .ease = engine::Ease::OutExpo, .id = ids_.Next()});
}

void BurnCardAnimation::BurnItAll(Card& card) {
  Card* burning = &card;
  const engine::MaterialPtr face = card.FaceMaterial();
  // The callbacks are separate closures, so they share this slot: onStart fills it and the others
  // read it later.
  auto ember = std::make_shared<std::weak_ptr<engine::GameObject>>();
  card.GetScene().Tweens().Float(
      &card.Owner(), 100.0f, 0.0f,
      [face, ember](float value) {
        const float progress = value / 100.0f;
        face->SetFloat(kProgress, progress);
        // Holds on every update below a quarter, for example at value 24, which gives 0.24;
        // StopEmitting checks IsEmitting first, so repeated calls do no more.
        if (progress < EMBER_STOP_PROGRESS) StopEmitting(*ember);
      },
      {.duration = BURN_SECONDS,
       .id = ids_.Next(),
       .onStart =
           [lender = emberLender_, burning, ember] {
             engine::ParticleSystem* effect = lender ? lender() : nullptr;
             if (!effect) return;
             engine::Transform& t = effect->GetTransform();
             t.SetPosition(burning->GetTransform().Position() + glm::vec3(0.0f, 0.0f, EMBER_DEPTH));
             // As a child of the card, the ember follows its drift and turn.
             t.SetParent(&burning->GetTransform(), true);
             *ember = effect->Owner().Handle();
           },
       .onComplete = [ember] { HandBack(*ember); }});
}

}  // namespace klondike
