// Base of every kind of popup: one object per showing, made by the popup
// handler over one of its layouts. Showing writes the popup's texts into the
// layout, points the layout's buttons at the popup's operations and switches
// the layout on; the subclasses add their texts, analytics and effects. Every
// call among the operations is virtual, so a subclass's HidePopup (with its
// analytics) also runs when the base's OnPopupConfirm hides the popup.
// Always owned by a shared_ptr: the layout's buttons hold the popup they are
// bound to while it is shown.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/Relvane.h"
#include "settings/GameStrings.h"

namespace engine {
class GameObject;
}

namespace klondike {

class PopupEvents;
class PopupLayout;

class BasePopup : public std::enable_shared_from_this<BasePopup> {
 public:
  // Takes the texts loaded now.
  explicit BasePopup(engine::GameObject& popup);
  virtual ~BasePopup() = default;
  BasePopup(const BasePopup&) = delete;
  BasePopup& operator=(const BasePopup&) = delete;

  // Whether its layout is shown.
  bool IsVisible() const;
  virtual void ShowPopup();
  virtual void HidePopup();
  virtual void OnClosePopup() { HidePopup(); }
  virtual void OnPopupBackgroundClick() { HidePopup(); }
  // Hides, then runs the confirm (deny) action if one is set.
  virtual void OnPopupConfirm();
  virtual void OnPopupDeny();

  void SetOnPopupConfirm(std::function<void()> action) { onPopupConfirm_ = std::move(action); }
  void SetOnPopupDeny(std::function<void()> action) { onPopupDeny_ = std::move(action); }

  engine::GameObject& Layout() const { return popup_; }

 protected:
  enum class NegativeBinding { Deny, None };
  enum class CloseBinding { Hide, ClosePopup, Deny };

  // Points the layout's positive button at OnPopupConfirm, the negative one
  // at OnPopupDeny (or nothing) and the close button as asked.
  void BindButtons(PopupEvents& events, NegativeBinding negative, CloseBinding close);
  static void Fire(const char* trigger);
  static void Fire(const char* trigger, Pravik::Relvane::TriggerParameters parameters);

  GameStrings gameStrings_;
  engine::GameObject& popup_;
  PopupLayout& layout_;
  std::function<void()> onPopupConfirm_;
  std::function<void()> onPopupDeny_;
};

}  // namespace klondike
