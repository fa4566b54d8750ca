// The configuration screen's behaviour. At every opening it picks its preset
// (over a match when the first active screen behaviour under the screens'
// parent is the game screen's) and asks the host whether the privacy centre
// is available, listening to the host's privacy-centre answers first. At its
// first frame it shows the stored settings and themes, then listens to the
// switches. Its
// theme options apply and store the theme and update the list and preview;
// its links open the in-app browser. Only the back key (and the close button,
// which does the same) closes it. On the configuration screen's object, next
// to ConfigurationScreenViewHandler; its controls call it.
#pragma once

#include <memory>

#include "screens/ScreenEvents.h"

namespace engine {
class GameObject;
class InAppBrowser;
class NetworkReachability;
}  // namespace engine

namespace klondike {

class ConfigurationHandler;
class ConfigurationScreenViewHandler;
class IReviewActions;
class RelvaneController;

struct ConfigurationScreenServices {
  ConfigurationHandler& configurationHandler;
  RelvaneController& relvaneController;
  engine::InAppBrowser& browser;
  engine::NetworkReachability& reachability;
  IReviewActions& reviewActions;
};

class ConfigurationScreenEvents : public ScreenEvents {
 public:
  // The game screen's object: the preset is the game's when its behaviour is
  // the first active one among the screens.
  ConfigurationScreenEvents(ScreenNavigator& screenNavigator, PopupHandler& popupHandler,
                            ConfigurationScreenServices services, engine::GameObject& screensParent,
                            engine::GameObject& gameScreen);

  void OnLikeButtonClick();
  void OnSendCommentButtonClick();
  void OnRulesButtonClick();
  void OnPrivacyPolicyButtonClick();
  void OnPrivacyCenterButtonClick();
  void OnTableBackgroundSelected(int type);
  void OnCardFaceSelected(int type);
  void OnCardBackSelected(int type);
  void OnInputBack() override;
  void OnMoveByTouchingChange(bool enabled);
  void OnRightHandedModeChange(bool enabled);
  void LoadConfiguration();

  // The host's answers.
  void OnCheckPrivacyCenterAvailabilityDone(bool visible);
  void OnPrivacyCenterShow();
  void OnPrivacyCenterFailedToShow();

  bool IsGamePresetShown() const { return gamePreset_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  bool IsOverAMatch() const;
  void LoadVisualSelection();
  void ListenToTheHost();
  void SetSwitchListeners();
  void FireHideAnalytics() const;

  ConfigurationScreenServices services_;
  engine::GameObject& screensParent_;
  std::weak_ptr<engine::GameObject> gameScreen_;
  ConfigurationScreenViewHandler* configurationScreenViewHandler_ = nullptr;
  bool started_ = false;
  bool gamePreset_ = false;
  bool visualSelectionLoaded_ = false;
};

}  // namespace klondike
