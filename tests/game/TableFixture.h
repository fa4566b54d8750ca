// A whole table for the tests, built through the table builder as the game
// builds it: the match handler with the scoring, the movement history, the
// solver and the timer it makes, the match handler's wiring of a match (its
// listeners, so moves are counted and saved as in the game), fixed settings, a
// preference store in memory, and the statics of the table reset. Helpers lay cards out, deal a
// seed at once, play moves the way input does, run fixed 1/60 s frames until
// the table is at rest, and take a snapshot of the whole table to compare.
//
// The motion comes from TestTableMotion, which each test binary defines once:
// the rules' tests play on the builder's instant motion, the animation tests
// on the real one, so the same suites show that both leave the same table.
// TableTest is the fixture for TEST_F; a test that needs several tables makes
// TableFixture objects itself.
#pragma once

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/PreferenceStore.h"
#include "engine/tween/Tweens.h"
#include "game/Card.h"
#include "game/CardHighlighter.h"
#include "game/Deck.h"
#include "game/Foundation.h"
#include "game/GameHandler.h"
#include "game/GameScoreHandler.h"
#include "game/GameScoringType.h"
#include "game/ITableMotion.h"
#include "game/ITableSettings.h"
#include "game/MatchServices.h"
#include "game/Pile.h"
#include "game/PlayerMovement.h"
#include "game/PlayerMovementHandler.h"
#include "game/PlayerMovementType.h"
#include "game/Solutioner.h"
#include "game/Stock.h"
#include "game/TableBuilder.h"
#include "game/TableSpots.h"
#include "game/Waste.h"
#include "persistence/DrawMode.h"
#include "persistence/PlayerMovementData.h"
#include "persistence/TableSpotData.h"

namespace engine {
class Random;
}

namespace klondike {

// How the tables of this test binary make their motion; unset for the
// builder's instant motion.
TableMotionMaker TestTableMotion();

namespace testing {

struct FixedSettings : ITableSettings {
  bool moveByTouching = true;
  bool rightHanded = true;
  DrawMode drawMode = DrawMode::ONE;
  bool MoveByTouching() const override { return moveByTouching; }
  bool RightHandedMode() const override { return rightHanded; }
  DrawMode GetSavedDrawMode() const override { return drawMode; }
};

struct CardState {
  std::string name;
  bool faceUp;
  int order;
  glm::vec2 position;
  bool operator==(const CardState& other) const;
};

// Every spot's cards, bottom first, in the saved order; the saved records and
// the movement list.
struct TableState {
  std::vector<std::vector<CardState>> spots;
  std::vector<TableSpotData> saved;
  std::vector<PlayerMovementData> movements;
  bool operator==(const TableState& other) const;
};
std::ostream& operator<<(std::ostream& out, const TableState& state);

// A move a player can make now.
struct Move {
  Card* card;
  TableSpot* destination;
};

class TableFixture {
 public:
  explicit TableFixture(DrawMode drawMode = DrawMode::ONE, TableMotionMaker makeMotion = TestTableMotion(),
                        const MatchServices& matchServices = {});
  ~TableFixture();
  TableFixture(const TableFixture&) = delete;
  TableFixture& operator=(const TableFixture&) = delete;

  // --- time ---
  void Tick(int frames = 1);
  void RunFor(float seconds);
  // Runs fixed frames until no tween runs, no card is lifted off its spot and
  // the stock and the waste are free; false if that never happens.
  bool Settle(int maxFrames = 2000);
  bool AnyCardLifted() const;

  // --- laying the table out at once ---
  // Attaches the named cards, bottom first, face up or down, at their places
  // (from wherever they lie); a waste re-lays its fan.
  void Lay(TableSpot& spot, const std::vector<std::string>& names, bool faceUp);
  void Place(const std::string& name, TableSpot& spot, bool faceUp) { Lay(spot, {name}, faceUp); }
  // Shuffles from the seed and lays the cards out: 1 ... 7 cards on the piles,
  // the top ones face up, the other 24 face down on the stock. The movement
  // list starts empty.
  void Deal(int seed);
  // Every card back under the deck, no foundation suit, no movements.
  void ClearTable();

  // --- playing as input does ---
  // Group and lift the card, then send it.
  void PlayMove(Card& card, TableSpot& destination, PlayerMovementType type);
  // The end of the magic-wand show: the card turned up flies, and its old pile
  // closes the gap.
  void PlayMagicWand(Card& card, TableSpot& destination);
  void TouchStock();
  // Drag moves the rules allow now (piles, waste top, foundation tops).
  std::vector<Move> LegalMoves() const;
  // One random action a player could take now: a magic wand now and then
  // (while fewer than three were used), else a legal move or a touch on the
  // stock; false when none is possible.
  bool PlayRandomAction(engine::Random& random, int& magicWands);
  // Undoes the last undoable movement and settles; the completion must run once.
  void Undo();

  // --- looking ---
  TableState State() const;
  Card& CardNamed(const std::string& name) const;
  Pile& PileAt(int index) const;
  Foundation& FoundationAt(int index) const;
  static std::vector<std::string> Names(const std::vector<Card*>& cards);

  engine::Scene scene;
  std::unique_ptr<engine::PreferenceStore> store;
  FixedSettings settings;
  Table table;
  GameHandler* gameHandler = nullptr;
  Deck* deck = nullptr;
  TableSpots* spots = nullptr;
  Stock* stock = nullptr;
  Waste* waste = nullptr;
  GameScoreHandler* score = nullptr;
  PlayerMovementHandler* movements = nullptr;
  Solutioner* solver = nullptr;
  ITableMotion* motion = nullptr;
  // Why the score changed, in order.
  std::vector<GameScoringType> scoreChanges;
};

class TableTest : public ::testing::Test, public TableFixture {};

}  // namespace testing
}  // namespace klondike
