#include "engine/input/InputSystem.h"

#include "engine/input/Input.h"

namespace engine {

void InputSystem::Step(Time&) { Input::BeginFrame(); }

}  // namespace engine
