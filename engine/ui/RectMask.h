// Clips everything below it to its own rectangle (the viewport of a scroll view).
// Rotation is not followed: the clip is the screen-aligned box of its corners.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
