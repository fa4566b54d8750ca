#include "screens/StorePageReviewActions.h"

#include <string>

#include "engine/platform/InAppBrowser.h"
#include "settings/GameStringsLoader.h"
#include "settings/URL.h"

namespace klondike {

void StorePageReviewActions::OnLike() { browser_.OpenAddress(std::string(URL::SOLITAIRE_STORE_LINK)); }

void StorePageReviewActions::OnSendComments() {
  const GameStrings& strings = GameStringsLoader::GetGameStrings();
  browser_.OpenAddress(URL::GetFeedbackURL(), {.title = strings.SendComments, .backLabel = strings.Back});
}

}  // namespace klondike
