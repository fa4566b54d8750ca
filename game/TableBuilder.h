// The composition root of the table and its match: builds them the way an
// edited scene loads, every cross reference set before any creation step
// runs. It makes the deck and its card template, the thirteen spots with their
// places for both handednesses, the registry, and on the "GameHandler" object
// the match handler with the services the table reports to (scoring, the
// movement history, the solver, the timer); it declares the table's drawing
// layers, has the table's motion and shows made under its root, and hands
// every part the services of the layers above, defaults patched in for the
// unset ones. The game scene, the other scenes, the tests and the benchmarks
// build the table through it, once per scene and outside a loading bracket of
// their own.
//
// Layout (world units, the table at z = 0, seen by the flat camera at
// (0, -2, -27) through an 18:37 portrait view): seven lanes of 2.1 across; the
// top row holds the stock and the waste on one side and the four foundations
// over the other four lanes; the piles hang below. In right-handed mode the
// stock sits over the last lane and the foundations over the first four.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "game/MatchServices.h"
#include "game/TableServices.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace klondike {

class Deck;
class GameHandler;
class GameScoreHandler;
class GameTimeController;
class IMatchAnimation;
class ITableMotion;
class PlayerMovementHandler;
class Solutioner;
class TableSpots;

struct Table {
  engine::GameObject* root = nullptr;
  Deck* deck = nullptr;
  TableSpots* tableSpots = nullptr;
  ITableMotion* tableMotion = nullptr;
  // The match handler and the match's services, on one object.
  engine::GameObject* gameHandlerObject = nullptr;
  GameHandler* gameHandler = nullptr;
  GameScoreHandler* gameScoreHandler = nullptr;
  PlayerMovementHandler* playerMovementHandler = nullptr;
  Solutioner* solutioner = nullptr;
  GameTimeController* gameTimeController = nullptr;
  IMatchAnimation* matchAnimation = nullptr;
  // What the table and the match call in the layers above them, every one set.
  TableServices services;
  MatchServices matchServices;
};

class TableLayout {
 public:
  static constexpr float CARD_WIDTH = 1.9f;
  static constexpr float CARD_HEIGHT = 2.66f;
  static constexpr float LANE_WIDTH = 2.1f;
  // The flat camera (60 degrees high) shows y from -17.59 to 13.59 and x
  // within +-7.58 at the table's depth; the top ~3 units are the HUD's.
  static constexpr float TOP_ROW_Y = 9.3f;
  static constexpr float PILE_ROW_Y = 6.2f;
  static constexpr float VISIBLE_BOTTOM_Y = -17.6f;
  // The x of lane i (0 ... 6), left to right.
  static float LaneX(int lane) { return (static_cast<float>(lane) - 3.0f) * LANE_WIDTH; }
};

class TableBuilder {
 public:
  // The spots' names are what saved games and movements store: never change them.
  static constexpr const char* STOCK_NAME = "Stock";
  static constexpr const char* WASTE_NAME = "Waste";
  // "Foundation1" ... "Foundation4", "Pile1" ... "Pile7".
  static std::string FoundationName(int index);
  static std::string PileName(int index);

  static Table Build(engine::Scene& scene, const TableServices& services = {},
                     const MatchServices& matchServices = {});
};

}  // namespace klondike
