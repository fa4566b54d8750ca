#include "screens/popups/DebugModePopup.h"

#include <cassert>
#include <charconv>

#include "engine/ui/InputField.h"
#include "screens/controls/CustomToggle.h"
#include "screens/popups/DebugModePopupUIHandler.h"
#include "screens/popups/detail/PopupParts.h"

namespace klondike {
namespace {

DebugModePopupUIHandler& DebugUIHandlerOf(engine::GameObject& popup) {
  auto* handler = popup.GetComponent<DebugModePopupUIHandler>();
  assert(handler && "the debug layout carries a DebugModePopupUIHandler");
  return *handler;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

DebugModePopup::DebugModePopup(engine::GameObject& popup, ConfirmAction confirmAction)
    : BasePopup(popup),
      popupUIHandler_(DebugUIHandlerOf(popup)),
      popupEvents_(detail::EventsOf(popup)),
      confirmAction_(std::move(confirmAction)) {}

void DebugModePopup::ShowPopup() {
  popupUIHandler_.SetTitle("DEBUG");
  popupUIHandler_.SetPositiveButtonText(gameStrings_.Ok);
  popupUIHandler_.SetNegativeButtonText(gameStrings_.Cancel);
  // Cancel hides the panel: a button labelled so that did nothing would be a trap.
  BindButtons(popupEvents_, NegativeBinding::Deny, CloseBinding::Hide);
  BasePopup::ShowPopup();
}

void DebugModePopup::OnPopupConfirm() {
  const DebugModeInputs& inputs = popupUIHandler_.Inputs();
  const std::int32_t seed = inputs.inputField ? ParseSeed(inputs.inputField->GetText()) : 0;
  const bool alwaysAutoCompletable = inputs.alwaysAutoCompletableToggle && inputs.alwaysAutoCompletableToggle->IsEnabled();
  if (ConfirmAction action = confirmAction_) action(seed, alwaysAutoCompletable);
  HidePopup();
}

std::int32_t DebugModePopup::ParseSeed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  if (text.empty() || (plus && (text.front() == '-' || text.front() == '+'))) return 0;
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

}  // namespace klondike
