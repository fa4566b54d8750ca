// The edition's switches the match reads: which tools and counters the game
// screen shows, whether the edition has adverts (the banner strip) and the
// match's time limit. The composition root copies them from the product
// flavor; the defaults show everything, without adverts or a limit.
#pragma once

namespace klondike {

struct MatchFlavor {
  bool DisplayMovementsHUD = true;
  bool Tip = true;
  bool MagicWand = true;
  bool Undo = true;
  bool HasAd = false;
  // Above 0 a count-down limit in seconds; 0 or below, the clock counts up.
  float GameTimeLimitInSeconds = -1.0f;
};

}  // namespace klondike
