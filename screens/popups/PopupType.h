// The three families of popup layout. Vocabulary only; no operation takes it.
#pragma once

namespace klondike {

enum class PopupType { YES_NO_POPUP = 0, OK_POPUP = 1, RATING_POPUP = 2 };

}  // namespace klondike
