#include "screens/ui/Spinner.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace klondike::ui {

void Spinner::Update() {
  angle_ = std::fmod(angle_ - 360.0f * turnsPerSecond_ * GetScene().GetTime().UnscaledDeltaTime(), 360.0f);
  GetTransform().SetLocalEulerAngles({0.0f, 0.0f, angle_});
}

}  // namespace klondike::ui
