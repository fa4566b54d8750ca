/*
 * Connects the configuration screen's view to the stored settings, the host and the navigator.
 * OnEnable runs at each opening and picks the preset; Start follows the first OnEnable, fills in
 * the stored values and attaches the switch listeners. The flags started_ and
 * visualSelectionLoaded_ carry over between openings, because the theme choice can be filled only
 * while it is shown. A theme pick goes to the configuration handler first and then to the view.
 */
#include "screens/configuration/ConfigurationScreenEvents.h"

#include "engine/core/GameObject.h"
#include "engine/platform/InAppBrowser.h"
#include "engine/platform/NetworkReachability.h"
#include "host/AnalyticsTriggerHandler.h"
#include "host/RelvaneController.h"
#include "host/TriggerName.h"
#include "screens/IReviewActions.h"
#include "screens/ScreenNavigator.h"
#include "screens/configuration/ConfigurationScreenViewHandler.h"
#include "screens/configuration/ConfigurationSettingsSectionViewHandler.h"
#include "screens/popups/PopupHandler.h"
#include "settings/ConfigurationHandler.h"
#include "settings/GameStringsLoader.h"
#include "settings/URL.h"

namespace klondike {

// The services are a struct of references and the screens' parent is kept by reference, so all of
// them must outlive this component. The game screen is held weakly; once it is gone, the screen
// counts as not being over a match.
ConfigurationScreenEvents::ConfigurationScreenEvents(ScreenNavigator& screenNavigator, PopupHandler& popupHandler,
                                                     ConfigurationScreenServices services,
                                                     engine::GameObject& screensParent, engine::GameObject& gameScreen)
    : ScreenEvents(screenNavigator, popupHandler),
      services_(services),
      screensParent_(screensParent),
      gameScreen_(gameScreen.Handle()) {}

void ConfigurationScreenEvents::Awake() {
  // The view handler must sit on the same object, as later methods use this pointer without a null
  // check.
  configurationScreenViewHandler_ = Owner().GetComponent<ConfigurationScreenViewHandler>();
}

void ConfigurationScreenEvents::OnEnable() {
  gamePreset_ = IsOverAMatch();
  if (gamePreset_) {
    // The preset comes first because it activates the theme choice, and LoadVisualSelection does
    // nothing while that is hidden. After a first opening over the main screen, started_ is true
    // and visualSelectionLoaded_ false, so the next opening over a match fills the themes here.
    // When the first opening is over a match, started_ is still false and Start does the loading.
    configurationScreenViewHandler_->DisplayGameSettingsPreset();
    // A first opening over the main screen had no theme choice to show.
    if (started_ && !visualSelectionLoaded_) LoadVisualSelection();
  } else {
    configurationScreenViewHandler_->DisplayApplicationSettingsPreset();
  }
  // Listening before asking: the host may answer before the first frame.
  ListenToTheHost();
  services_.relvaneController.CheckPrivacyCenterAvalability();
}

void ConfigurationScreenEvents::Start() {
  // Stored values are shown before the listeners are attached, so this first display cannot come
  // back through them as a change by the player.
  LoadConfiguration();
  SetSwitchListeners();
  started_ = true;
}

bool ConfigurationScreenEvents::IsOverAMatch() const {
  // The first active behaviour decides, and the loop returns on it whichever screen it belongs to.
  // An inactive main screen followed by an active game screen gives true; another active screen
  // ahead of the game screen gives false.
  for (ScreenEvents* events : screensParent_.GetComponentsInChildren<ScreenEvents>()) {
    if (!events->IsActiveAndEnabled()) continue;
    auto gameScreen = gameScreen_.lock();
    return gameScreen && &events->Owner() == gameScreen.get();
  }
  return false;
}

void ConfigurationScreenEvents::LoadConfiguration() {
  const Configuration configuration = services_.configurationHandler.GetConfiguration();
  configurationScreenViewHandler_->Settings().LoadConfiguration(configuration);
  LoadVisualSelection();
}

void ConfigurationScreenEvents::LoadVisualSelection() {
  ConfigurationSettingsSectionViewHandler& settings = configurationScreenViewHandler_->Settings();
  // Returning here leaves visualSelectionLoaded_ false, so a later opening over a match tries
  // again.
  if (!settings.IsVisualShown()) return;
  const Configuration configuration = services_.configurationHandler.GetConfiguration();
  ConfigurationHandler& handler = services_.configurationHandler;
  settings.LoadVisualSelectionPreset(handler.GetCardFaceStyle(static_cast<int>(configuration.CardFaceType)),
                                     handler.GetCardBackStyle(static_cast<int>(configuration.CardBackType)),
                                     handler.GetBackgroundeStyle(static_cast<int>(configuration.BackgroundType)));
  visualSelectionLoaded_ = true;
}

// Assigning replaces the callbacks of an earlier opening, so they do not pile up. Each lambda
// locks its weak reference first, and an answer that comes after this component is destroyed is
// dropped.
void ConfigurationScreenEvents::ListenToTheHost() {
  RelvaneController& relvane = services_.relvaneController;
  const auto self = WeakSelf<ConfigurationScreenEvents>();
  relvane.OnCheckPrivacyCenterAvailabilityDone = [self](bool visible) {
    if (auto events = self.lock()) events->OnCheckPrivacyCenterAvailabilityDone(visible);
  };
  relvane.OnPrivacyCenterShow = [self] {
    if (auto events = self.lock()) events->OnPrivacyCenterShow();
  };
  relvane.OnPrivacyCenterFailedToShow = [self] {
    if (auto events = self.lock()) events->OnPrivacyCenterFailedToShow();
  };
}

void ConfigurationScreenEvents::SetSwitchListeners() {
  ConfigurationSettingsSectionViewHandler& settings = configurationScreenViewHandler_->Settings();
  // The handler is the scene's and outlives every screen.
  ConfigurationHandler* handler = &services_.configurationHandler;
  // The lambdas hold the handler and not this component, so they do not depend on its lifetime.
  settings.SetMoveByTouchingUpdateListener([handler](bool enabled) { handler->OnMoveByTouchingChange(enabled); });
  settings.SetRightHandedModeUpdateListener([handler](bool enabled) { handler->OnRightHandedModeChange(enabled); });
  settings.SetSoundEffectsUpdateListener([handler](bool enabled) { handler->OnSoundEffectsChange(enabled); });
  settings.SetBackgroundMusicUpdateListener([handler](bool enabled) { handler->OnBackgroundMusicChange(enabled); });
  settings.SetWinnableDealsOnlyUpdateListener([handler](bool enabled) { handler->OnWinnableDealsOnlyChange(enabled); });
}

void ConfigurationScreenEvents::OnMoveByTouchingChange(bool enabled) {
  services_.configurationHandler.OnMoveByTouchingChange(enabled);
}

void ConfigurationScreenEvents::OnRightHandedModeChange(bool enabled) {
  services_.configurationHandler.OnRightHandedModeChange(enabled);
}

// --- themes ---

void ConfigurationScreenEvents::OnTableBackgroundSelected(int type) {
  services_.configurationHandler.ApplyBackground(static_cast<BackgroundType>(type));
  configurationScreenViewHandler_->Settings().SelectBackgroundStyle(
      services_.configurationHandler.GetBackgroundeStyle(type));
}

void ConfigurationScreenEvents::OnCardFaceSelected(int type) {
  services_.configurationHandler.ApplyCardFace(static_cast<CardFaceType>(type));
  configurationScreenViewHandler_->Settings().SelectCardFaceStyle(services_.configurationHandler.GetCardFaceStyle(type));
}

void ConfigurationScreenEvents::OnCardBackSelected(int type) {
  services_.configurationHandler.ApplyCardBack(static_cast<CardBackType>(type));
  configurationScreenViewHandler_->Settings().SelectCardBackStyle(services_.configurationHandler.GetCardBackStyle(type));
}

// --- review and links ---

void ConfigurationScreenEvents::OnLikeButtonClick() { services_.reviewActions.OnLike(); }

void ConfigurationScreenEvents::OnSendCommentButtonClick() { services_.reviewActions.OnSendComments(); }

void ConfigurationScreenEvents::OnRulesButtonClick() {
  const GameStrings& strings = GameStringsLoader::GetGameStrings();
  const engine::WebPageDisplay display{.title = strings.Rules, .backLabel = strings.Back};
  // Without a connection the rules still open, from the local file, under the same title and back
  // label.
  if (services_.reachability.IsReachable()) {
    services_.browser.OpenAddress(URL::GetSolitaireRulesURL(), display);
  } else {
    services_.browser.OpenLocalFile(URL::GetLocalSolitaireRules(), display);
  }
}

void ConfigurationScreenEvents::OnPrivacyPolicyButtonClick() {
  const GameStrings& strings = GameStringsLoader::GetGameStrings();
  services_.browser.OpenAddress(URL::GetPrivacyPolicyURL(), {.title = strings.PrivacyPolicy, .backLabel = strings.Back});
}

// --- privacy centre ---

void ConfigurationScreenEvents::OnPrivacyCenterButtonClick() {
  // Loading goes up before the request, so that an answer arriving within the call still finds it
  // up and can take it down. Both answers, shown and failed, hide it.
  popupHandler_.SetLoadingVisibility(true);
  services_.relvaneController.ShowPrivacyCenter();
}

void ConfigurationScreenEvents::OnCheckPrivacyCenterAvailabilityDone(bool visible) {
  configurationScreenViewHandler_->SetPrivacyCenterOptionsVisibility(visible);
}

void ConfigurationScreenEvents::OnPrivacyCenterShow() { popupHandler_.SetLoadingVisibility(false); }

void ConfigurationScreenEvents::OnPrivacyCenterFailedToShow() { popupHandler_.SetLoadingVisibility(false); }

// --- closing ---

void ConfigurationScreenEvents::OnInputBack() {
  // While a popup is visible, the back key leaves this screen open and sends no analytics.
  if (popupHandler_.IsPopupVisible()) return;
  FireHideAnalytics();
  screenNavigator_.StartLayeredScreenTransition(ScreenID::CONFIG, ScreenID::NONE);
}

// Runs before the closing transition starts, so the navigator is read as it stood while the screen
// was open. Over a match this sends configuration_screen_closed and then game_screen_appear; over
// any screen other than GAME or MAIN, just the first.
void ConfigurationScreenEvents::FireHideAnalytics() const {
  AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::configuration_screen_closed);
  const ScreenID under = screenNavigator_.CurrentScreen();
  if (under == ScreenID::GAME) AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::game_screen_appear);
  if (under == ScreenID::MAIN) AnalyticsTriggerHandler::ExecuteTrigger(TriggerName::home_screen_opened);
}

}  // namespace klondike
