#include "screens/StorePageReviewActions.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/InAppBrowser.h"
#include "settings/GameStringsLoader.h"
#include "settings/URL.h"

namespace klondike {

void StorePageReviewActions::OnLike() { browser_.OpenAddress(std::string(URL::SOLITAIRE_STORE_LINK)); }

void StorePageReviewActions::OnSendComments() {
  engine::Log::Info("send comments: the contact page, no feedback form in this build");
  const GameStrings& strings = GameStringsLoader::GetGameStrings();
  browser_.OpenAddress(URL::GetFeedbackURL(), {.title = strings.SendComments, .backLabel = strings.Back});
}

}  // namespace klondike
