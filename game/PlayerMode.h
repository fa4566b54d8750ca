// Who plays the match. The game has one player; the value travels with a new
// match's start and changes nothing in it.
#pragma once

namespace klondike {

enum class PlayerMode { SINGLEPLAYER = 0, MULTIPLAYER = 1 };

}  // namespace klondike
