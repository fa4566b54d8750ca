// The configuration screen's review entries: "I like it" opens the game's
// store page, "send comments" the maker's contact page in
// the in-app browser (titled with the entry's text, with a back button). Made
// by the composition root; the configuration screen calls it.
#pragma once

#include "screens/IReviewActions.h"

namespace engine {
class InAppBrowser;
}

namespace klondike {

class StorePageReviewActions final : public IReviewActions {
 public:
  explicit StorePageReviewActions(engine::InAppBrowser& browser) : browser_(browser) {}

  void OnLike() override;
  void OnSendComments() override;

 private:
  engine::InAppBrowser& browser_;
};

}  // namespace klondike
