// The player's settings on the game table: the four switches and the three
// themes, applied when the table starts and stored at every change. It is the
// table's settings (ITableSettings: move by touching and the handedness as
// loaded, the draw mode from the store) and the match handler's settings
// loader (IConfigurationLoader). The game scene makes it with AddToScene before
// it builds the table, hands it to the builder in both roles, then gives it the
// built table; the settings screen calls the change operations.
#pragma once

#include "game/IConfigurationLoader.h"
#include "game/ITableSettings.h"
#include "persistence/ConfigurationPreferences.h"
#include "settings/ThemeHandler.h"

namespace engine {
class Scene;
}

namespace klondike {

class TableSpots;
struct Table;

class ConfigurationHandler : public ThemeHandler, public ITableSettings, public IConfigurationLoader {
 public:
  using ThemeHandler::ThemeHandler;

  // A "ConfigurationHandler" object with the handler over the styles, and the
  // table's backdrop under it: the background pattern tiled over the whole
  // view behind the table, and the animated sky (off until a background with a
  // sky is applied).
  static ConfigurationHandler& AddToScene(engine::Scene& scene, ThemeStyles styles);
  // The deck and the spots it dresses and moves.
  void SetTable(const Table& table);

  // --- ITableSettings: the two switches read false until the configuration is loaded ---
  bool MoveByTouching() const override { return moveByTouching_; }
  bool RightHandedMode() const override { return rightHandedMode_; }
  DrawMode GetSavedDrawMode() const override;

  // The stored switches, handedness and themes, applied in that order.
  void LoadConfiguration() override;
  Configuration GetConfiguration() const { return configurationPreferences_.GetConfiguration(); }

  // Each stores its switch (only when it changes) and applies it.
  void OnMoveByTouchingChange(bool enabled);
  void OnRightHandedModeChange(bool enabled);
  void OnSoundEffectsChange(bool enabled);
  void OnBackgroundMusicChange(bool enabled);

 protected:
  // The applied theme is stored (only when it differs from the stored one).
  void OnCardBackChange(CardBackType type) override;
  void OnCardFaceChange(CardFaceType type) override;
  void OnBackgroundChange(BackgroundType type) override;

 private:
  // The stock, the waste and the four foundations to their places for the
  // handedness; the waste re-lays its fan there at once. The piles stay.
  void ApplyTableSpotsOrientation(bool rightHanded);
  template <class Change>
  void StoreChange(Change change);

  TableSpots* tableSpots_ = nullptr;
  ConfigurationPreferences configurationPreferences_;
  bool moveByTouching_ = false;
  bool rightHandedMode_ = false;
};

}  // namespace klondike
