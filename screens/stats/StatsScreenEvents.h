// The statistics screen's behaviour: it shows the stored statistics afresh
// each time it opens, resets them once the player confirms, and closes by
// its close button or the back key, back to the main screen beneath. On the
// statistics screen's object, next to its view handler; its buttons call it.
#pragma once

#include "screens/ScreenEvents.h"

namespace klondike {

class StatsScreenViewHandler;

class StatsScreenEvents : public ScreenEvents {
 public:
  using ScreenEvents::ScreenEvents;

  void OnCloseButtonClick();
  // Asks first; the confirmation clears the stored statistics and shows the fresh ones.
  void OnResetStatsButtonClick();
  // As the close button; a popup over the screen is closed first.
  void OnInputBack() override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void LoadStats();

  StatsScreenViewHandler* statsScreenViewHandler_ = nullptr;
};

}  // namespace klondike
