// What the configuration screen's review entries lead to: "I like it" and
// "send comments". StorePageReviewActions is the game's: the store page and the
// maker's contact page (the feedback form is reached from the rating prompt).
// Held by the configuration screen's events; tests record the calls.
#pragma once

namespace klondike {

class IReviewActions {
 public:
  virtual ~IReviewActions() = default;
  virtual void OnLike() = 0;
  virtual void OnSendComments() = 0;
};

}  // namespace klondike
