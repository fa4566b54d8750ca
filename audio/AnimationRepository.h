// Lends the table's effect layers from four pools: the score balloon, the
// glint over a card that reached a foundation, the shine around a card the
// magic wand lifts, and the card selection layer. One scene component, made
// with the first scene and kept for the whole run; anyone calls its class-level
// operations, which reach the live repository (null while there is none).
// Every borrow is without expiry: the balloon's flight, the glint's and the
// shine's own animations hand their copies back.
#pragma once

#include <memory>

#include "audio/AnimationTemplates.h"
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace klondike {

class ICardGlints;
class ResourcePool;

class AnimationRepository : public engine::Component {
 public:
  static constexpr int SCORE_BALLOON_POOL_SIZE = 2;
  static constexpr int CARD_GLINT_LAYER_POOL_SIZE = 2;
  static constexpr int SHINNING_LAYER_POOL_SIZE = 1;
  static constexpr int CARD_SELECTION_LAYER_POOL_SIZE = 1;

  explicit AnimationRepository(AnimationTemplates templates = AnimationTemplates::Defaults());
  ~AnimationRepository() override;

  // The balloon's transform (a UI element). Once the balloon's own animation
  // component exists, this hands out that component instead.
  static engine::Transform* GetAnimatedGameScoreBalloon();
  static engine::Transform* GetAnimatedCardGlintLayer();
  static engine::Transform* GetAnimatedShinningLayer();
  static engine::Transform* GetAnimatedCardSelectionLayer();
  // The table's view of the glint pool (TableServices::cardGlints).
  static ICardGlints& CardGlints();

 protected:
  // Builds the four pools under the repository's own transform.
  void Awake() override;
  void OnDestroy() override;

 private:
  static engine::Transform* Borrow(std::shared_ptr<ResourcePool> AnimationRepository::*pool);

  AnimationTemplates templates_;
  std::shared_ptr<ResourcePool> animatedGameScoreBalloonResourcePool_;
  std::shared_ptr<ResourcePool> animatedCardGlintLayerResourcePool_;
  std::shared_ptr<ResourcePool> animatedShinningLayerResourcePool_;
  std::shared_ptr<ResourcePool> animatedCardSelectionLayerResourcePool_;

  static AnimationRepository* instance_;
};

}  // namespace klondike
