// The match's side of the rating prompt: a won match counts towards asking,
// and the end of a won match asks over the given screen through the
// interface's popup handler. The composition root makes one once the
// interface exists and gives it to the match's services.
#pragma once

#include <memory>

#include "game/IGameRating.h"

namespace klondike {

class PopupHandler;

class MatchGameRating final : public IGameRating {
 public:
  // Holds the handler weakly: a match call after the interface is gone asks nothing.
  explicit MatchGameRating(PopupHandler& popupHandler);

  void IncrementMatchEndOrLeaveGame() override;
  void ShowRatingPopupIfNeeds(ScreenID screen) override;

 private:
  std::weak_ptr<PopupHandler> popupHandler_;
};

}  // namespace klondike
