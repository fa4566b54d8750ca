#include "audio/AnimationRepository.h"

#include "game/ICardGlints.h"
#include "audio/ResourcePool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace klondike {
namespace {

// The glint and shine pools as the table asks for them.
class RepositoryCardGlints final : public ICardGlints {
 public:
  engine::Transform* GetAnimatedCardGlintLayer() override { return AnimationRepository::GetAnimatedCardGlintLayer(); }
  engine::Transform* GetAnimatedShinningLayer() override { return AnimationRepository::GetAnimatedShinningLayer(); }
};

}  // namespace

AnimationRepository* AnimationRepository::instance_ = nullptr;

AnimationRepository::AnimationRepository(AnimationTemplates templates) : templates_(std::move(templates)) {}

AnimationRepository::~AnimationRepository() {
  if (instance_ == this) instance_ = nullptr;
}

// The pools live as long as the repository, which the game keeps for the whole
// run (its one scene is never unloaded).
void AnimationRepository::Awake() {
  if (instance_ && instance_ != this) {
    engine::Log::Warning("A second animation repository takes over from the first");
  }
  engine::Transform& own = GetTransform();
  animatedGameScoreBalloonResourcePool_ =
      ResourcePool::Create(own, templates_.animatedGameScoreBalloonPrefab, SCORE_BALLOON_POOL_SIZE);
  animatedCardGlintLayerResourcePool_ =
      ResourcePool::Create(own, templates_.animatedCardGlintLayerPrefab, CARD_GLINT_LAYER_POOL_SIZE);
  animatedShinningLayerResourcePool_ =
      ResourcePool::Create(own, templates_.animatedShinningLayerPrefab, SHINNING_LAYER_POOL_SIZE);
  animatedCardSelectionLayerResourcePool_ =
      ResourcePool::Create(own, templates_.animatedCardSelectionLayerPrefab, CARD_SELECTION_LAYER_POOL_SIZE);
  instance_ = this;
}

void AnimationRepository::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

engine::Transform* AnimationRepository::Borrow(std::shared_ptr<ResourcePool> AnimationRepository::*pool) {
  if (!instance_ || !(instance_->*pool)) return nullptr;
  return (instance_->*pool)->BorrowMeObjectFromPool<engine::Transform>();
}

engine::Transform* AnimationRepository::GetAnimatedGameScoreBalloon() {
  return Borrow(&AnimationRepository::animatedGameScoreBalloonResourcePool_);
}

engine::Transform* AnimationRepository::GetAnimatedCardGlintLayer() {
  return Borrow(&AnimationRepository::animatedCardGlintLayerResourcePool_);
}

engine::Transform* AnimationRepository::GetAnimatedShinningLayer() {
  return Borrow(&AnimationRepository::animatedShinningLayerResourcePool_);
}

engine::Transform* AnimationRepository::GetAnimatedCardSelectionLayer() {
  return Borrow(&AnimationRepository::animatedCardSelectionLayerResourcePool_);
}

ICardGlints& AnimationRepository::CardGlints() {
  static RepositoryCardGlints glints;
  return glints;
}

}  // namespace klondike
