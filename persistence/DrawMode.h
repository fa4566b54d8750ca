// How many cards one touch of the stock draws; the value is also the count.
// Stored as its integer under "DRAW_MODE" and in the saved game, so the values
// never change. Lives here because the stored records need it below the table.
#pragma once

namespace klondike {

enum class DrawMode { ONE = 1, THREE = 3 };

}  // namespace klondike
