// What the configuration screen's review entries lead to: "I like it" and
// "send comments". The rating prompt and the feedback form implement it; until
// they are plugged in, StorePageReviewActions opens the store page and the
// contact page. Held by the configuration screen's events.
#pragma once

namespace klondike {

class IReviewActions {
 public:
  virtual ~IReviewActions() = default;
  virtual void OnLike() = 0;
  virtual void OnSendComments() = 0;
};

}  // namespace klondike
