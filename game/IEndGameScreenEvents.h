// What the end of a match hands to the end-game screen: the results, the
// new-record mark and the counted-up score. The end-game screen's events
// implement it; the match handler's end routine calls it.
#pragma once

#include "persistence/MatchResults.h"

namespace klondike {

class IEndGameScreenEvents {
 public:
  virtual ~IEndGameScreenEvents() = default;
  virtual void LoadResults(const MatchResults& results) = 0;
  virtual void ShowNewRecordMark() = 0;
  virtual void OnUpdateCurrentScore(int score) = 0;
};

}  // namespace klondike
