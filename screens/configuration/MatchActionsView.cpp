#include "screens/configuration/MatchActionsView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "settings/GameStringsLoader.h"

namespace klondike {

void MatchActionsView::Awake() { bottomPanel_ = Owner().GetComponent<engine::RectTransform>(); }

void MatchActionsView::LoadStaticTexts() {
  const GameStrings& strings = GameStringsLoader::GetGameStrings();
  parts_.exitLabel->SetText(strings.Quit);
  parts_.restartLabel->SetText(strings.Restart);
  parts_.newGameLabel->SetText(strings.NewGame);
}

void MatchActionsView::SetVisibility(bool visibility) { Owner().SetActive(visibility); }

}  // namespace klondike
