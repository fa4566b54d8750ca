#include "tests/game/TableFixture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/AutoComplete.h"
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

namespace klondike::testing {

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

TableFixture::TableFixture(DrawMode drawMode, TableMotionMaker makeMotion, const MatchServices& matchServices) {
  engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
  Stock::SetStockEnable(true);
  Waste::SetWasteEnable(true);
  Deck::SetChoosenGameSeed(0);
  Deck::SetGameSeed(0);
  AutoComplete::SetTriggerAction(nullptr);
  settings.drawMode = drawMode;
  store = engine::PreferenceStore::InMemory();
  engine::PlayerPrefs::Use(store.get());

  table = TableBuilder::Build(scene, {.makeTableMotion = std::move(makeMotion), .tableSettings = &settings},
                              matchServices);
  gameHandler = table.gameHandler;
  deck = table.deck;
  spots = table.tableSpots;
  stock = spots->StockSpot;
  waste = spots->WasteSpot;
  score = table.gameScoreHandler;
  movements = table.playerMovementHandler;
  solver = table.solutioner;
  motion = table.tableMotion;

  // The match's wiring, as at the start of every match; the score's changes
  // are recorded here instead of reaching the score balloon.
  gameHandler->SetListeners();
  score->SetOnScoreUpdateListener([this](int, int, GameScoringType type) { scoreChanges.push_back(type); });
  // The first frame: every spot's start step gives it its hit box.
  Tick();
}

TableFixture::~TableFixture() { engine::PlayerPrefs::Use(nullptr); }

// --- time ---

void TableFixture::Tick(int frames) {
  for (int i = 0; i < frames; ++i) scene.Tick(kFrame);
}

void TableFixture::RunFor(float seconds) { Tick(static_cast<int>(seconds * 60.0f + 0.5f)); }

bool TableFixture::Settle(int maxFrames) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (scene.Tweens().ActiveCount() == 0 && !AnyCardLifted() && Stock::StockEnable() && Waste::WasteEnable()) {
      return true;
    }
    scene.Tick(kFrame);
  }
  return false;
}

bool TableFixture::AnyCardLifted() const {
  // A lifted card hangs under the deck but keeps its spot; an undealt one has none.
  for (const Card* card : deck->GetAllCards()) {
    if (card->GetTableSpot() && card->GetTransform().Parent() == &deck->GetTransform()) return true;
  }
  return false;
}

// --- laying the table out ---

void TableFixture::Lay(TableSpot& spot, const std::vector<std::string>& names, bool faceUp) {
  for (const auto& name : names) {
    Card& card = CardNamed(name);
    if (faceUp) {
      card.FlipUp();
    } else {
      card.FlipDown();
    }
    card.GetTransform().SetPosition(spot.GetAttachingCardPosition());
    spot.AttachCard(card, true);
    if (&spot == waste) waste->ReorganizeCards();
  }
}

void TableFixture::Deal(int seed) {
  deck->Clear();
  Deck::SetChoosenGameSeed(0);
  Deck::SetGameSeed(seed);
  const std::vector<Card*> cards = deck->Shuffle();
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
  while (next < cards.size()) {
    Card& card = *cards[next++];
    card.FlipDown();
    card.GetTransform().SetPosition(stock->GetAttachingCardPosition());
    stock->AttachCard(card, true);
  }
  movements->ClearPlayerMovements();
}

void TableFixture::ClearTable() {
  deck->Clear();
  spots->ClearFoundationsSuit();
  movements->ClearPlayerMovements();
}

// --- playing ---

void TableFixture::PlayMove(Card& card, TableSpot& destination, PlayerMovementType type) {
  TableSpot* origin = card.GetTableSpot();
  if (auto* pile = dynamic_cast<Pile*>(origin)) pile->GroupCardsIntoNode(card);
  origin->DettachCard(card);
  destination.SendCardToMe(card, type, origin, 0.0f, nullptr);
}

void TableFixture::PlayMagicWand(Card& card, TableSpot& destination) {
  TableSpot* origin = card.GetTableSpot();
  card.FlipUp();
  auto pile = origin->WeakSelf<TableSpot>();
  destination.SendCardToMe(card, PlayerMovementType::MAGIC_WAND, origin, 0.2f, [pile] {
    if (auto spot = pile.lock()) spot->ReattachAllCards();
  });
}

void TableFixture::TouchStock() { stock->OnBuyCard(); }

std::vector<Move> TableFixture::LegalMoves() const {
  CardMoveValidator validator;
  std::vector<TableSpot*> origins(spots->Piles.begin(), spots->Piles.end());
  origins.push_back(waste);
  origins.insert(origins.end(), spots->Foundations.begin(), spots->Foundations.end());
  std::vector<TableSpot*> destinations(spots->Piles.begin(), spots->Piles.end());
  destinations.insert(destinations.end(), spots->Foundations.begin(), spots->Foundations.end());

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

bool TableFixture::PlayRandomAction(engine::Random& random, int& magicWands) {
  const std::vector<Move> moves = LegalMoves();
  const bool canTouchStock = stock->CardCount() > 0 || waste->CardCount() > 0;
  const int roll = random.Range(0, 10);

  if (roll == 0 && magicWands < 3) {
    TableSpot* destination = nullptr;
    if (Card* card = solver->FindMagicMove(destination)) {
      ++magicWands;
      PlayMagicWand(*card, *destination);
      return true;
    }
  }
  if ((roll < 5 || !canTouchStock) && !moves.empty()) {
    const Move& move = moves[static_cast<std::size_t>(random.Range(0, static_cast<int>(moves.size())))];
    const auto type = random.Range(0, 2) == 0 ? PlayerMovementType::DRAG_AND_DROP : PlayerMovementType::SINGLE_TAP;
    PlayMove(*move.card, *move.destination, type);
    return true;
  }
  if (canTouchStock) {
    TouchStock();
    return true;
  }
  return false;
}

void TableFixture::Undo() {
  int completions = 0;
  movements->UndoMovement([&completions] { ++completions; });
  ASSERT_TRUE(Settle());
  ASSERT_EQ(completions, 1);
}

// --- looking ---

TableState TableFixture::State() const {
  TableState state;
  const std::vector<TableSpot*> saveOrder = TableSnapshot::SpotsInSaveOrder(*spots);
  for (TableSpot* spot : saveOrder) {
    auto& cards = state.spots.emplace_back();
    for (Card* card : spot->GetAllAttachedCards()) {
      const glm::vec3 p = card->GetTransform().Position();
      cards.push_back({card->Owner().Name(), card->IsFacedUp(), card->Order(), {p.x, p.y}});
    }
  }
  state.saved = TableSnapshot::BuildTableSpotsData(saveOrder);
  for (const auto& movement : movements->GetAllMovements()) state.movements.push_back(movement.ToData());
  return state;
}

Card& TableFixture::CardNamed(const std::string& name) const { return deck->GetCardByName(name); }

Pile& TableFixture::PileAt(int index) const { return *spots->Piles[static_cast<std::size_t>(index)]; }

Foundation& TableFixture::FoundationAt(int index) const {
  return *spots->Foundations[static_cast<std::size_t>(index)];
}

std::vector<std::string> TableFixture::Names(const std::vector<Card*>& cards) {
  std::vector<std::string> names;
  for (const Card* card : cards) names.push_back(card->ToString());
  return names;
}

}  // namespace klondike::testing
