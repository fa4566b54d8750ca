#include "input/Draggable.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace klondike {

void Draggable::OnBeginDrag(engine::PointerEventData&) {}

void Draggable::OnDrag(engine::PointerEventData& event) {
  if (!IsDraggable()) return;
  GetTransform().SetPosition({event.position.x, event.position.y, 0.0f});
}

void Draggable::OnEndDrag(engine::PointerEventData& event) {
  if (!IsDraggable()) return;
  engine::GameObject* hit = nullptr;
  if (const engine::Camera* camera = engine::Camera::Main()) {
    auto found = GetScene().Physics().Raycast(camera->ScreenPointToRay({event.position, 0.0f}),
                                              std::numeric_limits<float>::infinity(), LayerMask);
    if (found) hit = &found->Object();
  }
  OnDrop(hit);
}

}  // namespace klondike
