#include "screens/popups/PopupHandler.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "screens/popups/AbandonGamePopup.h"
#include "screens/popups/AutoCompletePopup.h"
#include "screens/popups/BasePopup.h"
#include "screens/popups/LoadingPopup.h"
#include "screens/popups/NoMoreMovementsToUndoPopup.h"
#include "screens/popups/NoMoreTipsPopup.h"
#include "screens/popups/NoMovementstMagicWandPopup.h"
#include "screens/popups/QuitApplicationPopup.h"
#include "screens/popups/ResetStatsPopup.h"
#include "screens/popups/RestartGamePopup.h"
#include "screens/popups/SavedGamePopup.h"
#include "screens/popups/StartNewGamePopup.h"

namespace klondike {

engine::GameObject& PopupHandler::LayoutOrDie(engine::GameObject* layout, const char* name) const {
  assert(layout && "the popup handler was given no layout of this kind");
  if (!layout) engine::Log::Error("PopupHandler has no ", name, " layout");
  return *layout;
}

void PopupHandler::Show(std::shared_ptr<BasePopup> popup, Action confirm, Action deny) {
  currentPopup_ = std::move(popup);
  currentPopup_->SetOnPopupConfirm(std::move(confirm));
  currentPopup_->SetOnPopupDeny(std::move(deny));
  std::shared_ptr<BasePopup> shown = currentPopup_;
  shown->ShowPopup();
}

void PopupHandler::ShowQuitApplicationPopup() {
  Show(std::make_shared<QuitApplicationPopup>(LayoutOrDie(layouts_.yesNoPopup, "yes/no"), quit_));
}

void PopupHandler::ShowAbandonGamePopup(Action onPopupConfirmAction, ScreenID screenID) {
  Show(std::make_shared<AbandonGamePopup>(LayoutOrDie(layouts_.yesNoPopup, "yes/no"), screenNavigator_, screenID,
                                          *this),
       std::move(onPopupConfirmAction));
}

void PopupHandler::ShowRestartGamePopup(Action onPopupConfirmAction) {
  Show(std::make_shared<RestartGamePopup>(LayoutOrDie(layouts_.yesNoPopup, "yes/no")), std::move(onPopupConfirmAction));
}

void PopupHandler::ShowStartNewGamePopup(Action onPopupConfirmAction) {
  Show(std::make_shared<StartNewGamePopup>(LayoutOrDie(layouts_.yesNoPopup, "yes/no")),
       std::move(onPopupConfirmAction));
}

void PopupHandler::ShowResetStatsPopup(Action onPopupConfirmAction) {
  Show(std::make_shared<ResetStatsPopup>(LayoutOrDie(layouts_.yesNoPopup, "yes/no")), std::move(onPopupConfirmAction));
}

void PopupHandler::ShowStartSavedGamePopup(Action popupConfirmAction, Action popupDenyAction) {
  Show(std::make_shared<SavedGamePopup>(LayoutOrDie(layouts_.yesNoPopup, "yes/no")), std::move(popupConfirmAction),
       std::move(popupDenyAction));
}

void PopupHandler::ShowAutoCompletePopup(Action onPopupConfirmAction, Action onPopupDenyAction) {
  Show(std::make_shared<AutoCompletePopup>(LayoutOrDie(layouts_.yesNoPopup, "yes/no")),
       std::move(onPopupConfirmAction), std::move(onPopupDenyAction));
}

void PopupHandler::ShowNoMoreTipsPopup() {
  Show(std::make_shared<NoMoreTipsPopup>(LayoutOrDie(layouts_.okPopup, "ok")));
}

void PopupHandler::ShowNoMoreMovementsToUndoPopup() {
  Show(std::make_shared<NoMoreMovementsToUndoPopup>(LayoutOrDie(layouts_.okPopup, "ok")));
}

void PopupHandler::ShowNoMoreValidMovementsLeftMagicWandPopup() {
  Show(std::make_shared<NoMovementstMagicWandPopup>(LayoutOrDie(layouts_.okPopup, "ok")));
}

void PopupHandler::ShowDebugModePopup(DebugModePopup::ConfirmAction confirmAction) {
  Show(std::make_shared<DebugModePopup>(LayoutOrDie(layouts_.inputGameSeedPopup, "debug"), std::move(confirmAction)));
}

void PopupHandler::ShowRatingPopup(ScreenID screenID) {
  if (!ratingPopupFactory_) {
    engine::Log::Warning("PopupHandler: no rating prompt is built into this game; ShowRatingPopup skipped");
    return;
  }
  Show(ratingPopupFactory_(*this, screenID));
}

void PopupHandler::ShowSendSuggestionPopup(ScreenID screenID) {
  if (!sendSuggestionPopupFactory_) {
    engine::Log::Warning("PopupHandler: no feedback form is built into this game; ShowSendSuggestionPopup skipped");
    return;
  }
  Show(sendSuggestionPopupFactory_(*this, screenID));
}

void PopupHandler::HidePopup() {
  if (std::shared_ptr<BasePopup> popup = currentPopup_) popup->OnClosePopup();
}

void PopupHandler::OnPopupBackgroundClick() {
  if (std::shared_ptr<BasePopup> popup = currentPopup_) popup->OnPopupBackgroundClick();
}

bool PopupHandler::IsPopupVisible() const { return currentPopup_ && currentPopup_->IsVisible(); }

void PopupHandler::SetLoadingVisibility(bool visible) {
  CancelInvoke(HIDE_LOADING);
  auto loading = std::make_shared<LoadingPopup>(LayoutOrDie(layouts_.loadingPopup, "loading"));
  currentPopup_ = loading;
  if (!visible) {
    loading->HidePopup();
    return;
  }
  loading->ShowPopup();
  Invoke(HIDE_LOADING, LOADING_HIDE_DELAY, [this] {
    if (std::shared_ptr<BasePopup> popup = currentPopup_) popup->HidePopup();
  });
}

}  // namespace klondike
