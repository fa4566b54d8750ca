#include "screens/popups/BasePopup.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "host/AnalyticsTriggerHandler.h"
#include "screens/popups/PopupEvents.h"
#include "screens/popups/PopupLayout.h"
#include "settings/GameStringsLoader.h"

namespace klondike {

namespace {
PopupLayout& LayoutOf(engine::GameObject& popup) {
  auto* layout = popup.GetComponent<PopupLayout>();
  assert(layout && "a popup layout object carries a PopupLayout");
  return *layout;
}
}  // namespace

BasePopup::BasePopup(engine::GameObject& popup)
    : gameStrings_(GameStringsLoader::GetGameStrings()), popup_(popup), layout_(LayoutOf(popup)) {}

bool BasePopup::IsVisible() const { return layout_.IsShown(); }

void BasePopup::ShowPopup() { layout_.Show(); }

void BasePopup::HidePopup() { layout_.Hide(); }

void BasePopup::OnPopupConfirm() {
  HidePopup();
  if (std::function<void()> action = onPopupConfirm_) action();
}

void BasePopup::OnPopupDeny() {
  HidePopup();
  if (std::function<void()> action = onPopupDeny_) action();
}

void BasePopup::BindButtons(PopupEvents& events, NegativeBinding negative, CloseBinding close) {
  std::shared_ptr<BasePopup> self = shared_from_this();
  events.SetOnPositiveButtonClick([self] { self->OnPopupConfirm(); });
  if (negative == NegativeBinding::Deny) events.SetOnNegativeButtonClick([self] { self->OnPopupDeny(); });
  switch (close) {
    case CloseBinding::Hide: events.SetOnCloseButtonClick([self] { self->HidePopup(); }); break;
    case CloseBinding::ClosePopup: events.SetOnCloseButtonClick([self] { self->OnClosePopup(); }); break;
    case CloseBinding::Deny: events.SetOnCloseButtonClick([self] { self->OnPopupDeny(); }); break;
  }
}

void BasePopup::Fire(const char* trigger) { AnalyticsTriggerHandler::ExecuteTrigger(trigger); }

void BasePopup::Fire(const char* trigger, Pravik::Relvane::TriggerParameters parameters) {
  AnalyticsTriggerHandler::ExecuteTrigger(trigger, parameters);
}

}  // namespace klondike
