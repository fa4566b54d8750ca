// The score balloon's look: the points as text ("+10", "0", "-2") and the add
// or subtract picture with its text colour. A component on every copy of the
// balloon template (GameScoreBalloonTemplate), beside the balloon's animation,
// which sets it before each flight.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/Sprite.h"
#include "screens/ViewHandler.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace klondike {

// The template's parts; every pointer is set.
struct GameScoreBalloonLook {
  engine::Image* gameScoreBalloon = nullptr;
  engine::Text* gameScoreBalloonText = nullptr;
  engine::SpritePtr subtractGameScoreBalloon;
  engine::SpritePtr addGameScoreBalloon;
  glm::vec4 subtractGameScoreBalloonTextColor{1.0f};
  glm::vec4 addGameScoreBalloonTextColor{1.0f};
};

class GameScoreBalloonViewHandler : public ViewHandler {
 public:
  explicit GameScoreBalloonViewHandler(GameScoreBalloonLook look) : look_(std::move(look)) {}

  // The points in decimal, with a "+" in front of a gain.
  void SetScore(int score);
  // A loss takes the subtract look; a gain and 0 the add look.
  void SetBallloonColor(int score);

  const GameScoreBalloonLook& Look() const { return look_; }

 private:
  GameScoreBalloonLook look_;
};

}  // namespace klondike
