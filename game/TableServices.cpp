#include "game/TableServices.h"

#include "game/ICardGlints.h"
#include "game/ISoundEffects.h"
#include "game/ITableSettings.h"
#include "game/InstantTableMotion.h"

namespace klondike {

namespace {

class Silence : public ISoundEffects {
 public:
  void PlayMovingCard() override {}
  void PlayFlippingCard() override {}
  void PlayReplenish() override {}
  void PlayCardMovedToFoundation() override {}
};

class StandardSettings : public ITableSettings {
 public:
  bool MoveByTouching() const override { return true; }
  bool RightHandedMode() const override { return true; }
  DrawMode GetSavedDrawMode() const override { return DrawMode::ONE; }
};

class NoGlints : public ICardGlints {
 public:
  engine::Transform* GetAnimatedCardGlintLayer() override { return nullptr; }
  engine::Transform* GetAnimatedShinningLayer() override { return nullptr; }
};

}  // namespace

TableServices TableServices::WithDefaults() const {
  static InstantTableMotion instantMotion;
  static Silence silence;
  static const StandardSettings standardSettings;
  static NoGlints noGlints;
  TableServices services = *this;
  if (!services.makeTableMotion) {
    services.makeTableMotion = [](engine::Transform&, const TableServices&) -> ITableMotion& { return instantMotion; };
  }
  if (!services.soundEffects) services.soundEffects = &silence;
  if (!services.tableSettings) services.tableSettings = &standardSettings;
  if (!services.cardGlints) services.cardGlints = &noGlints;
  return services;
}

}  // namespace klondike
