#include "tests/game/PlayTable.h"

#include <algorithm>
#include <cmath>

#include "animation/GameAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/Card.h"
#include "game/CardMoveValidator.h"
#include "game/Deck.h"
#include "game/Foundation.h"
#include "game/GameScoreHandler.h"
#include "game/Pile.h"
#include "game/PlayerMovementHandler.h"
#include "game/Solutioner.h"
#include "game/Stock.h"
#include "game/TableSnapshot.h"
#include "game/TableSpots.h"
#include "game/Waste.h"

namespace klondike::testing_table {

namespace {
constexpr float kFrame = 1.0f / 60.0f;
}

bool CardState::operator==(const CardState& other) const {
  return name == other.name && faceUp == other.faceUp && order == other.order &&
         glm::all(glm::lessThan(glm::abs(position - other.position), glm::vec2(1e-3f)));
}

bool TableState::operator==(const TableState& other) const {
  if (spots != other.spots || saved != other.saved || movements.size() != other.movements.size()) return false;
  for (std::size_t i = 0; i < movements.size(); ++i) {
    const auto& a = movements[i];
    const auto& b = other.movements[i];
    if (a.carsdName != b.carsdName || a.oldTableSpotName != b.oldTableSpotName ||
        a.newTableSpotName != b.newTableSpotName || a.playerMovementType != b.playerMovementType ||
        a.needsFlip != b.needsFlip || a.oldCardOrder != b.oldCardOrder) {
      return false;
    }
  }
  return true;
}

std::ostream& operator<<(std::ostream& out, const TableState& state) {
  for (std::size_t i = 0; i < state.saved.size(); ++i) {
    out << "\n  " << state.saved[i].name << ":";
    for (const CardState& card : state.spots[i]) {
      out << " [" << card.name << (card.faceUp ? " up" : " down") << " #" << card.order << " (" << card.position.x
          << "," << card.position.y << ")]";
    }
  }
  out << "\n  movements: " << state.movements.size();
  for (const auto& m : state.movements) out << " " << m.playerMovementType;
  return out;
}

PlayTable::PlayTable(DrawMode drawMode) {
  settings.drawMode = drawMode;
  store = engine::PreferenceStore::InMemory();
  engine::PlayerPrefs::Use(store.get());
  engine::GameObject& handler = scene.CreateObject("GameHandler");
  score = &handler.AddComponent<GameScoreHandler>();
  movements = &handler.AddComponent<PlayerMovementHandler>();
  solver = &handler.AddComponent<Solutioner>();
  TableServices services;
  services.gameScoreHandler = score;
  services.playerMovementHandler = movements;
  services.tableSettings = &settings;
  table = TableBuilder::Build(scene, services);
  movements->SetGameAnimation(table.gameAnimation);
  solver->SetDeck(table.deck);
  solver->SetTableSpots(table.tableSpots);
  // The match handler's counting of movements.
  for (TableSpot* spot : table.tableSpots->GetAllTableSpots()) {
    spot->SetOnCardMoveSuccessfullyAction([this] { score->OnMoveCard(); });
  }
  table.tableSpots->StockSpot->SetOnCardBoughtAction([this] { score->OnBuyCard(); });
  scene.Tick(kFrame);  // the solver's first frame wires the spots
}

PlayTable::~PlayTable() { engine::PlayerPrefs::Use(nullptr); }

void PlayTable::Deal(int seed) {
  Deck& deck = *table.deck;
  deck.Clear();
  Deck::SetChoosenGameSeed(0);
  Deck::SetGameSeed(seed);
  const std::vector<Card*> cards = deck.Shuffle();
  std::size_t next = 0;
  for (int pileIndex = 0; pileIndex < TableSpots::TOTAL_PILES; ++pileIndex) {
    Pile& pile = PileAt(pileIndex);
    for (int j = 0; j <= pileIndex; ++j) {
      Card& card = *cards[next++];
      card.FlipDown();
      card.GetTransform().SetPosition(pile.GetAttachingCardPosition());
      pile.AttachCard(card, true);
    }
    pile.GetTopCard()->FlipUp();
  }
  Stock& stock = *table.tableSpots->StockSpot;
  while (next < cards.size()) {
    Card& card = *cards[next++];
    card.FlipDown();
    card.GetTransform().SetPosition(stock.GetAttachingCardPosition());
    stock.AttachCard(card, true);
  }
  movements->ClearPlayerMovements();
}

bool PlayTable::Settle(int maxFrames) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (scene.Tweens().ActiveCount() == 0 && !table.deck->AreThereDettachedCards() && Stock::StockEnable() &&
        Waste::WasteEnable()) {
      return true;
    }
    scene.Tick(kFrame);
  }
  return false;
}

void PlayTable::PlayMove(Card& card, TableSpot& destination, PlayerMovementType type) {
  TableSpot* origin = card.GetTableSpot();
  if (auto* pile = dynamic_cast<Pile*>(origin)) pile->GroupCardsIntoNode(card);
  origin->DettachCard(card);
  destination.SendCardToMe(card, type, origin, 0.0f, nullptr);
}

void PlayTable::PlayMagicWand(Card& card, TableSpot& destination) {
  TableSpot* origin = card.GetTableSpot();
  card.FlipUp();
  auto pile = origin->WeakSelf<TableSpot>();
  destination.SendCardToMe(card, PlayerMovementType::MAGIC_WAND, origin, 0.2f, [pile] {
    if (auto spot = pile.lock()) spot->ReattachAllCards();
  });
}

void PlayTable::TouchStock() { table.tableSpots->StockSpot->OnBuyCard(); }

std::vector<Move> PlayTable::LegalMoves() const {
  CardMoveValidator validator;
  std::vector<TableSpot*> origins(table.tableSpots->Piles.begin(), table.tableSpots->Piles.end());
  origins.push_back(table.tableSpots->WasteSpot);
  origins.insert(origins.end(), table.tableSpots->Foundations.begin(), table.tableSpots->Foundations.end());
  std::vector<TableSpot*> destinations(table.tableSpots->Piles.begin(), table.tableSpots->Piles.end());
  destinations.insert(destinations.end(), table.tableSpots->Foundations.begin(), table.tableSpots->Foundations.end());

  std::vector<Move> moves;
  for (TableSpot* origin : origins) {
    // Foundation cards lie exactly on each other: only the top one can be touched.
    const std::vector<Card*> touchable =
        dynamic_cast<Foundation*>(origin) ? origin->GetTopCards(1) : origin->GetAllAttachedCards();
    for (Card* card : touchable) {
      if (!validator.IsValidDrag(*card)) continue;
      const bool carriesCards = card != origin->GetTopCard();
      for (TableSpot* destination : destinations) {
        if (destination == origin) continue;
        // Input groups the cards above before it asks, so a carried stack never fits a foundation.
        if (carriesCards && dynamic_cast<Foundation*>(destination)) continue;
        if (validator.IsValidMove(*card, destination, PlayerMovementType::DRAG_AND_DROP)) {
          moves.push_back({card, destination});
        }
      }
    }
  }
  return moves;
}

void PlayTable::Undo() {
  int completions = 0;
  movements->UndoMovement([&completions] { ++completions; });
  ASSERT_TRUE(Settle());
  ASSERT_EQ(completions, 1);
}

TableState PlayTable::State() const {
  TableState state;
  const std::vector<TableSpot*> spots = TableSnapshot::SpotsInSaveOrder(*table.tableSpots);
  for (TableSpot* spot : spots) {
    auto& cards = state.spots.emplace_back();
    for (Card* card : spot->GetAllAttachedCards()) {
      const glm::vec3 p = card->GetTransform().Position();
      cards.push_back({card->Owner().Name(), card->IsFacedUp(), card->Order(), {p.x, p.y}});
    }
  }
  state.saved = TableSnapshot::BuildTableSpotsData(spots);
  for (const auto& movement : movements->GetAllMovements()) state.movements.push_back(movement.ToData());
  return state;
}

Pile& PlayTable::PileAt(int index) const { return *table.tableSpots->Piles[static_cast<std::size_t>(index)]; }

Card& PlayTable::CardNamed(const std::string& name) const { return table.deck->GetCardByName(name); }

void PlayTable::Place(const std::string& name, TableSpot& spot, bool faceUp) {
  Card& card = CardNamed(name);
  if (faceUp) {
    card.FlipUp();
  } else {
    card.FlipDown();
  }
  card.GetTransform().SetPosition(spot.GetAttachingCardPosition());
  spot.AttachCard(card, true);
  if (auto* waste = dynamic_cast<Waste*>(&spot)) waste->ReorganizeCards();
}

void PlayTable::ClearTable() {
  table.deck->Clear();
  for (Foundation* foundation : table.tableSpots->Foundations) foundation->SetSuit(CardSuit::NONE);
  movements->ClearPlayerMovements();
}

}  // namespace klondike::testing_table
