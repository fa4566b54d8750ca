// Builds the whole game table the way an edited scene loads: the deck and its
// card template, the thirteen spots with their places for both handednesses,
// the animation facade with its selector and dimming layer, the registry, and
// every cross reference, all set before any creation step runs. The app and the
// tests call it once per scene.
//
// Layout (world units, the table at z = 0, seen by the flat camera at
// (0, -2, -27) through an 18:37 portrait view): seven lanes of 2.1 across; the
// top row holds the stock and the waste on one side and the four foundations
// over the other four lanes; the piles hang below. In right-handed mode the
// stock sits over the last lane and the foundations over the first four.
#pragma once

#include <string>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace klondike {

class Deck;
class GameAnimation;
class ICardGlints;
class IGameScoreHandler;
class IPlayerMovementHandler;
class ISoundEffects;
class ITableSettings;
class TableSpots;

// The services of later parts of the game the table calls; any may be null.
struct TableServices {
  IGameScoreHandler* gameScoreHandler = nullptr;
  IPlayerMovementHandler* playerMovementHandler = nullptr;
  ISoundEffects* soundEffects = nullptr;
  const ITableSettings* tableSettings = nullptr;
  ICardGlints* cardGlints = nullptr;
};

struct Table {
  engine::GameObject* root = nullptr;
  Deck* deck = nullptr;
  TableSpots* tableSpots = nullptr;
  GameAnimation* gameAnimation = nullptr;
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

  static Table Build(engine::Scene& scene, const TableServices& services);
};

}  // namespace klondike
