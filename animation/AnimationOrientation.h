// To which side a card flip turns.
#pragma once

namespace klondike {

enum class AnimationOrientation { LEFT = 0, RIGHT = 1 };

}  // namespace klondike
