#include "settings/ConfigurationHandler.h"

#include <cassert>

#include "animation/SkyboxAnimation.h"
#include "audio/SFXRepository.h"
#include "audio/SongRepository.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Foundation.h"
#include "game/Stock.h"
#include "game/TableBuilder.h"
#include "game/TableSpots.h"
#include "game/Waste.h"
#include "persistence/Preferences.h"

namespace klondike {

namespace {

// The backdrop lies behind the table (z = 0, cards nearer) and covers the
// flat camera's whole view on any phone, centred where the camera looks.
constexpr glm::vec3 kBackdropPosition{0.0f, -2.0f, 1.0f};
constexpr glm::vec2 kBackdropSize{40.0f, 60.0f};

}  // namespace

ConfigurationHandler& ConfigurationHandler::AddToScene(engine::Scene& scene, ThemeStyles styles) {
  engine::GameObject& object = scene.CreateObject("ConfigurationHandler");
  engine::GameObject& backdrop = scene.CreateObject("Backdrop", &object.GetTransform());
  backdrop.GetTransform().SetPosition(kBackdropPosition);
  auto& pattern = backdrop.AddComponent<engine::SpriteRenderer>();
  pattern.SetDrawMode(engine::SpriteDrawMode::Tiled);
  pattern.SetSize(kBackdropSize);
  auto& sky = backdrop.AddComponent<SkyboxAnimation>();
  sky.SetEnabled(false);

  auto& handler = object.AddComponent<ConfigurationHandler>(std::move(styles));
  handler.SetBackgroundPattern(&pattern);
  handler.SetAnimatedSkybox(&sky);
  return handler;
}

void ConfigurationHandler::SetTable(const Table& table) {
  SetDeck(table.deck);
  tableSpots_ = table.tableSpots;
}

DrawMode ConfigurationHandler::GetSavedDrawMode() const { return Preferences::GetSavedDrawMode(); }

void ConfigurationHandler::LoadConfiguration() {
  assert(deck_ && tableSpots_ && "the settings are loaded on a built table");
  const Configuration configuration = configurationPreferences_.GetConfiguration();
  OnMoveByTouchingChange(configuration.MoveByTouching);
  OnRightHandedModeChange(configuration.RightHandedMode);
  OnSoundEffectsChange(configuration.SoundEffects);
  OnBackgroundMusicChange(configuration.BackgroundMusic);
  ApplyTableSpotsOrientation(configuration.RightHandedMode);
  ApplyBackground(configuration.BackgroundType);
  ApplyCardBack(configuration.CardBackType);
  ApplyCardFace(configuration.CardFaceType);
}

// Read afresh, change one field, save: the store is written only when it differs.
template <class Change>
void ConfigurationHandler::StoreChange(Change change) {
  Configuration configuration = configurationPreferences_.GetConfiguration();
  change(configuration);
  configurationPreferences_.SaveConfiguration(configuration);
}

void ConfigurationHandler::OnMoveByTouchingChange(bool enabled) {
  StoreChange([enabled](Configuration& c) { c.MoveByTouching = enabled; });
  moveByTouching_ = enabled;
}

void ConfigurationHandler::OnRightHandedModeChange(bool enabled) {
  StoreChange([enabled](Configuration& c) { c.RightHandedMode = enabled; });
  rightHandedMode_ = enabled;
  ApplyTableSpotsOrientation(enabled);
}

void ConfigurationHandler::OnSoundEffectsChange(bool enabled) {
  StoreChange([enabled](Configuration& c) { c.SoundEffects = enabled; });
  SFXRepository::EnableAudio(enabled);
}

void ConfigurationHandler::OnBackgroundMusicChange(bool enabled) {
  StoreChange([enabled](Configuration& c) { c.BackgroundMusic = enabled; });
  SongRepository::SetEnable(enabled);
}

void ConfigurationHandler::OnCardBackChange(CardBackType type) {
  StoreChange([type](Configuration& c) { c.CardBackType = type; });
}

void ConfigurationHandler::OnCardFaceChange(CardFaceType type) {
  StoreChange([type](Configuration& c) { c.CardFaceType = type; });
}

void ConfigurationHandler::OnBackgroundChange(BackgroundType type) {
  StoreChange([type](Configuration& c) { c.BackgroundType = type; });
}

void ConfigurationHandler::ApplyTableSpotsOrientation(bool rightHanded) {
  assert(tableSpots_ && "the spots are set before the handedness is applied");
  tableSpots_->StockSpot->UpdateSpotOrientation(rightHanded);
  tableSpots_->WasteSpot->UpdateSpotOrientation(rightHanded);
  for (Foundation* foundation : tableSpots_->Foundations) foundation->UpdateSpotOrientation(rightHanded);
}

}  // namespace klondike
