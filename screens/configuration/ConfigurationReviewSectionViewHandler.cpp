#include "screens/configuration/ConfigurationReviewSectionViewHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "settings/GameStringsLoader.h"
#include "settings/ProjectConfiguration.h"

namespace klondike {

void ConfigurationReviewSectionViewHandler::LoadStaticTexts() {
  const GameStrings& strings = GameStringsLoader::GetGameStrings();
  headerText_.SetText(strings.DidYouLikeThisApp);
  likeText_.SetText(strings.ILikeIt);
  sendCommentsText_.SetText(strings.SendComments);
}

void ConfigurationReviewSectionViewHandler::DisplaySectionByCurrentFlavor() {
  SetEnable(true);
  likeButton_.SetActive(ProjectConfiguration::GameFlavor().HasStoreReference);
}

}  // namespace klondike
