#include "screens/stats/StatsScreenEvents.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "host/AnalyticsTriggerHandler.h"
#include "host/TriggerName.h"
#include "persistence/Preferences.h"
#include "persistence/StatsHandler.h"
#include "screens/ScreenNavigator.h"
#include "screens/popups/BasePopup.h"
#include "screens/popups/PopupHandler.h"
#include "screens/stats/StatsScreenViewHandler.h"

namespace klondike {

void StatsScreenEvents::Awake() {
  statsScreenViewHandler_ = Owner().GetComponent<StatsScreenViewHandler>();
  assert(statsScreenViewHandler_ && "the statistics screen's view handler sits on its object");
}

void StatsScreenEvents::OnEnable() { LoadStats(); }

void StatsScreenEvents::LoadStats() { statsScreenViewHandler_->LoadStats(Preferences::GetStats()); }

void StatsScreenEvents::OnCloseButtonClick() {
  AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::stats_screen_closed);
  AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::home_screen_opened);
  screenNavigator_.StartLayeredScreenTransition(ScreenID::STATS, ScreenID::NONE);
}

void StatsScreenEvents::OnInputBack() {
  // The reset question is answered "no" first, as on the other screens.
  if (popupHandler_.IsPopupVisible()) {
    popupHandler_.GetCurrentPopup()->OnClosePopup();
    return;
  }
  OnCloseButtonClick();
}

void StatsScreenEvents::OnResetStatsButtonClick() {
  const auto handle = WeakSelf<StatsScreenEvents>();
  popupHandler_.ShowResetStatsPopup([handle] {
    StatsHandler::ClearStats();
    AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::reset_stats);
    if (auto alive = handle.lock()) alive->LoadStats();
  });
}

}  // namespace klondike
