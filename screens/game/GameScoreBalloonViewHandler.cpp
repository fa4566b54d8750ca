/*
 * Turns a score change into the balloon's text and look; the two setters are independent, so
 * showing a new score takes both, with the same number.
 */
#include "screens/game/GameScoreBalloonViewHandler.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace klondike {

void GameScoreBalloonViewHandler::SetScore(int score) {
  // std::to_string writes a minus itself, so only a gain needs its sign added.
  look_.gameScoreBalloonText->SetText(score > 0 ? "+" + std::to_string(score) : std::to_string(score));
}

void GameScoreBalloonViewHandler::SetBallloonColor(int score) {
  const bool loss = score < 0;
  look_.gameScoreBalloon->SetSprite(loss ? look_.subtractGameScoreBalloon : look_.addGameScoreBalloon);
  look_.gameScoreBalloonText->SetColor(loss ? look_.subtractGameScoreBalloonTextColor
                                            : look_.addGameScoreBalloonTextColor);
}

}  // namespace klondike
