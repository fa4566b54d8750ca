// Owns the popup layouts and remembers the popup shown last (the current
// one). Each Show... makes a new popup of its kind over its layout, makes it
// current, gives it its confirm and deny actions and shows it; popups do not
// stack. One per scene, on the "Popups" object above the screens; every
// screen and popup reaches it.
//
// Popup kinds of other parts of the game are shown through Show, and the
// rating prompt and the feedback form through the factories their builder
// sets (SetRatingPopupFactory, SetSendSuggestionPopupFactory).
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "game/ScreenID.h"
#include "screens/popups/DebugModePopup.h"

namespace engine {
class GameObject;
class QuitService;
}  // namespace engine

namespace klondike {

class BasePopup;
class IRatingPrompt;
class ScreenNavigator;

// The layout objects; the rating and feedback layouts belong to their builder.
struct PopupLayouts {
  engine::GameObject* okPopup = nullptr;
  engine::GameObject* yesNoPopup = nullptr;
  engine::GameObject* loadingPopup = nullptr;
  engine::GameObject* inputGameSeedPopup = nullptr;
  engine::GameObject* gameRatingPopup = nullptr;
  engine::GameObject* sendSuggestionPopup = nullptr;
};

class PopupHandler : public engine::Component {
 public:
  static constexpr float LOADING_HIDE_DELAY = 3.0f;
  static constexpr const char* HIDE_LOADING = "HideLoading";

  using Action = std::function<void()>;
  using PopupFactory = std::function<std::shared_ptr<BasePopup>(PopupHandler& handler, ScreenID screen)>;

  PopupHandler(ScreenNavigator& screenNavigator, engine::QuitService& quit, IRatingPrompt& ratingPrompt)
      : screenNavigator_(screenNavigator), quit_(quit), ratingPrompt_(ratingPrompt) {}

  void SetLayouts(const PopupLayouts& layouts) { layouts_ = layouts; }
  const PopupLayouts& Layouts() const { return layouts_; }

  void ShowQuitApplicationPopup();
  void ShowAbandonGamePopup(Action onPopupConfirmAction, ScreenID screenID);
  void ShowRestartGamePopup(Action onPopupConfirmAction);
  void ShowStartNewGamePopup(Action onPopupConfirmAction);
  void ShowResetStatsPopup(Action onPopupConfirmAction);
  void ShowStartSavedGamePopup(Action popupConfirmAction, Action popupDenyAction);
  void ShowAutoCompletePopup(Action onPopupConfirmAction, Action onPopupDenyAction);
  void ShowNoMoreTipsPopup();
  void ShowNoMoreMovementsToUndoPopup();
  void ShowNoMoreValidMovementsLeftMagicWandPopup();
  void ShowDebugModePopup(DebugModePopup::ConfirmAction confirmAction);
  // Through the factories; logged and skipped while none is set.
  void ShowRatingPopup(ScreenID screenID);
  void ShowSendSuggestionPopup(ScreenID screenID);
  void SetRatingPopupFactory(PopupFactory factory) { ratingPopupFactory_ = std::move(factory); }
  void SetSendSuggestionPopupFactory(PopupFactory factory) { sendSuggestionPopupFactory_ = std::move(factory); }

  // Makes the popup current, gives it the actions and shows it.
  void Show(std::shared_ptr<BasePopup> popup, Action confirm = {}, Action deny = {});

  std::shared_ptr<BasePopup> GetCurrentPopup() const { return currentPopup_; }
  // The current popup's OnClosePopup.
  void HidePopup();
  // The current popup's OnPopupBackgroundClick (the layouts' shades call it).
  void OnPopupBackgroundClick();
  bool IsPopupVisible() const;
  // Shows the loading indicator, which hides whatever popup is current 3 s
  // later unless shown or hidden again before; false hides it.
  void SetLoadingVisibility(bool visible);

  ScreenNavigator& Navigator() const { return screenNavigator_; }
  IRatingPrompt& RatingPrompt() const { return ratingPrompt_; }

 private:
  engine::GameObject& LayoutOrDie(engine::GameObject* layout, const char* name) const;

  ScreenNavigator& screenNavigator_;
  engine::QuitService& quit_;
  IRatingPrompt& ratingPrompt_;
  PopupLayouts layouts_;
  std::shared_ptr<BasePopup> currentPopup_;
  PopupFactory ratingPopupFactory_;
  PopupFactory sendSuggestionPopupFactory_;
};

}  // namespace klondike
