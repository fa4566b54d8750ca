// A table dressed by the settings handler the way the game scene makes it: a
// main camera, the handler over the generated art's styles (or the given ones),
// the table built with the handler as its settings, a preference store in
// memory. The process-wide sky and sound switches are put back at the end.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/SFXRepository.h"
#include "audio/SongRepository.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/store/PreferenceStore.h"
#include "game/Card.h"
#include "game/Deck.h"
#include "game/TableBuilder.h"
#include "settings/ConfigurationHandler.h"
#include "settings/ThemeStyles.h"

namespace settings_test {

class SettingsTableFixture {
 public:
  explicit SettingsTableFixture(klondike::ThemeStyles styles = klondike::ThemeStyles::Load())
      : store(engine::PreferenceStore::InMemory()) {
    engine::PlayerPrefs::Use(store.get());
    camera = &scene.CreateObject("Main Camera").AddComponent<engine::Camera>();
    handler = &klondike::ConfigurationHandler::AddToScene(scene, std::move(styles));
    table = klondike::TableBuilder::Build(scene, {.tableSettings = handler});
    handler->SetTable(table);
  }
  ~SettingsTableFixture() {
    engine::RenderSettings::SetSkyMaterial(nullptr);
    klondike::SFXRepository::EnableAudio(true);
    klondike::SongRepository::SetEnable(true);
    engine::PlayerPrefs::Use(nullptr);
  }
  SettingsTableFixture(const SettingsTableFixture&) = delete;
  SettingsTableFixture& operator=(const SettingsTableFixture&) = delete;

  std::string StoredText() const { return engine::PlayerPrefs::GetString("CONFIGURATION"); }
  klondike::Card& CardNamed(const std::string& name) const { return table.deck->GetCardByName(name); }

  std::unique_ptr<engine::PreferenceStore> store;
  engine::Scene scene;
  engine::Camera* camera = nullptr;
  klondike::ConfigurationHandler* handler = nullptr;
  klondike::Table table;
};

}  // namespace settings_test
