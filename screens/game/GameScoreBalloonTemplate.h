// The score balloon as the game screen shows it: the add and subtract pictures
// with the points over them, its view handler and its flight. The composition
// root gives it to the animation repository in place of the repository's plain
// balloon, whose pool then lends balloons that fly.
#pragma once

#include "audio/Prefab.h"

namespace engine {
class GameObject;
}

namespace klondike {

class GameScoreBalloonTemplate {
 public:
  static constexpr const char* ADD_PICTURE = "Sprites/UI/ScoreBalloon/add";
  static constexpr const char* SUBTRACT_PICTURE = "Sprites/UI/ScoreBalloon/subtract";

  static Prefab Template();
  // Fills one fresh copy.
  static void Build(engine::GameObject& copy);
};

}  // namespace klondike
