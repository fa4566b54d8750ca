// Drags a piece of the interface with the pointer and tells where it was
// dropped: while dragged it sits under the pointer (z 0); at the end of the
// drag OnDrop hears the object hit by a ray from the main camera through the
// pointer against LayerMask, or null. Subclasses say whether it may be dragged
// now and what a drop does. No card logic uses it.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace klondike {

class Draggable : public engine::Component,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
 public:
  std::uint32_t LayerMask = 0xFFFFFFFFu;

  void OnBeginDrag(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;

  virtual bool IsDraggable() const { return true; }
  virtual void OnDrop(engine::GameObject* hit) { (void)hit; }
};

}  // namespace klondike
