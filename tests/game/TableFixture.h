// A whole table built by TableBuilder in a scene without a window, with
// recording stand-ins for the scoring and the movement history, and helpers
// to lay cards out and to run the animations in fixed 1/60 s steps.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/Card.h"
#include "game/Deck.h"
#include "game/Foundation.h"
#include "game/IGameScoreHandler.h"
#include "game/IPlayerMovementHandler.h"
#include "game/ITableSettings.h"
#include "game/Pile.h"
#include "game/PlayerMovement.h"
#include "game/Stock.h"
#include "game/TableBuilder.h"
#include "game/TableSpots.h"
#include "game/Waste.h"
#include "animation/CardHighlighter.h"
#include "animation/GameAnimation.h"

namespace klondike::testing {

class RecordingScore : public IGameScoreHandler {
 public:
  std::vector<std::string> calls;
  void OnMoveCard() override { calls.push_back("MoveCard"); }
  void OnMoveCardToFoundation() override { calls.push_back("MoveCardToFoundation"); }
  void OnRemoveCardFromFoundation() override { calls.push_back("RemoveCardFromFoundation"); }
  void OnPileCardReveal() override { calls.push_back("PileCardReveal"); }
  void OnPutWasteCardOnTable() override { calls.push_back("PutWasteCardOnTable"); }
  void OnActivateTip() override { calls.push_back("ActivateTip"); }
  void OnActivateUndo() override { calls.push_back("ActivateUndo"); }
  void OnActivateMagicWand() override { calls.push_back("ActivateMagicWand"); }
  void OnReplenishStock(DrawMode drawRule) override {
    calls.push_back("ReplenishStock" + std::to_string(static_cast<int>(drawRule)));
  }
};

class RecordingMovements : public IPlayerMovementHandler {
 public:
  std::vector<PlayerMovement> saved;
  void SaveMovement(PlayerMovement movement) override { saved.push_back(std::move(movement)); }
  void UndoMovement(std::function<void()>) override {}
  void ClearPlayerMovements() override { saved.clear(); }
  const PlayerMovement* GetLastMovementToUndo() const override { return nullptr; }
  const std::vector<PlayerMovement>& GetAllMovements() const override { return saved; }
  std::vector<PlayerMovement> GetAllMovements(PlayerMovementType) const override { return {}; }
  std::optional<std::vector<PlayerMovement>> GetAllMovementsFromPreferences(Deck&, TableSpots&) override {
    return std::nullopt;
  }
  std::optional<std::vector<PlayerMovement>> GetAllMovementsPossibleToUndoFromPreferences(Deck&,
                                                                                          TableSpots&) override {
    return std::nullopt;
  }
};

class FixedSettings : public ITableSettings {
 public:
  bool rightHanded = true;
  DrawMode drawMode = DrawMode::ONE;
  bool RightHandedMode() const override { return rightHanded; }
  DrawMode GetSavedDrawMode() const override { return drawMode; }
};

class TableFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    Stock::SetStockEnable(true);
    Waste::SetWasteEnable(true);
    Deck::SetChoosenGameSeed(0);
    Deck::SetGameSeed(0);
    BuildTable();
  }

  void BuildTable() {
    table = TableBuilder::Build(scene, {.gameScoreHandler = &score,
                                        .playerMovementHandler = &movements,
                                        .tableSettings = &settings});
    deck = table.deck;
    spots = table.tableSpots;
    animation = table.gameAnimation;
    stock = spots->StockSpot;
    waste = spots->WasteSpot;
    spots->SetMovementDoneListener([this] { ++movementsDone; });
  }

  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) scene.Tick(1.0f / 60.0f);
  }
  void RunFor(float seconds) { Tick(static_cast<int>(seconds * 60.0f + 0.5f)); }
  // Ticks until no tween is left (at most ten seconds).
  void Settle() {
    for (int i = 0; i < 600 && scene.Tweens().ActiveCount() > 0; ++i) Tick();
  }

  Card& CardNamed(const std::string& name) { return deck->GetCardByName(name); }
  Pile& PileAt(int i) { return *spots->Piles[static_cast<std::size_t>(i)]; }
  Foundation& FoundationAt(int i) { return *spots->Foundations[static_cast<std::size_t>(i)]; }

  // Attaches the named cards bottom first, face up or down.
  void Lay(TableSpot& spot, const std::vector<std::string>& names, bool faceUp) {
    for (const auto& name : names) {
      Card& card = CardNamed(name);
      if (faceUp) {
        card.FlipUp();
      } else {
        card.FlipDown();
      }
      const glm::vec3 place = spot.GetAttachingCardPosition();
      spot.AttachCard(card, true);
      card.GetTransform().SetPosition({place.x, place.y, card.GetTransform().Position().z});
    }
  }

  static std::vector<std::string> Names(const std::vector<Card*>& cards) {
    std::vector<std::string> names;
    for (const Card* card : cards) names.push_back(card->ToString());
    return names;
  }

  engine::Scene scene;
  RecordingScore score;
  RecordingMovements movements;
  FixedSettings settings;
  Table table;
  Deck* deck = nullptr;
  TableSpots* spots = nullptr;
  GameAnimation* animation = nullptr;
  Stock* stock = nullptr;
  Waste* waste = nullptr;
  int movementsDone = 0;
};

}  // namespace klondike::testing
