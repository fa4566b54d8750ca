#include "game/TableSnapshot.h"

#include <set>

#include "engine/core/GameObject.h"
#include "game/Card.h"
#include "game/Deck.h"
#include "game/Foundation.h"
#include "game/Pile.h"
#include "game/Stock.h"
#include "game/TableSpots.h"
#include "game/Waste.h"
#include "persistence/Preferences.h"

namespace klondike {

std::vector<TableSpot*> TableSnapshot::SpotsInSaveOrder(const TableSpots& tableSpots) {
  std::vector<TableSpot*> spots{tableSpots.StockSpot, tableSpots.WasteSpot};
  spots.insert(spots.end(), tableSpots.Piles.begin(), tableSpots.Piles.end());
  spots.insert(spots.end(), tableSpots.Foundations.begin(), tableSpots.Foundations.end());
  return spots;
}

std::vector<TableSpotData> TableSnapshot::BuildTableSpotsData(const std::vector<TableSpot*>& spots) {
  std::vector<TableSpotData> data;
  data.reserve(spots.size());
  for (const TableSpot* spot : spots) {
    TableSpotData& spotData = data.emplace_back();
    spotData.name = spot->Owner().Name();
    const std::vector<Card*> cards = spot->GetAllAttachedCards();
    spotData.cards.reserve(cards.size());
    // A card's order is its place from the bottom. That is its Order wherever
    // the table rests; a running auto-complete takes cards from under others
    // and leaves the Order of the cards above as it was until they go home
    // too, and a match stored then must resume with its spots closed up.
    for (std::size_t place = 0; place < cards.size(); ++place) {
      const Card& card = *cards[place];
      spotData.cards.push_back({card.Owner().Name(), static_cast<int>(place), card.IsFacedUp()});
    }
  }
  return data;
}

void TableSnapshot::SaveGame(const TableSpots& tableSpots, DrawMode drawMode, bool vegasMode, int score, int movements,
                             std::string timeElapsed, int magicWandClicks, int gameSeed) {
  Preferences::SaveGame(BuildTableSpotsData(SpotsInSaveOrder(tableSpots)), drawMode, vegasMode, score, movements,
                        std::move(timeElapsed), magicWandClicks, gameSeed);
}

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A pile holds its face-down cards under its face-up ones: no face-down card
// lies on a face-up one.
std::optional<std::string> FindPileProblem(const TableSpotData& spot) {
  bool faceUpSeen = false;
  for (const CardData& card : spot.cards) {
    if (card.isFacedUp) {
      faceUpSeen = true;
    } else if (faceUpSeen) {
      return "the face-down " + Quoted(card.name) + " lies on a face-up card on " + Quoted(spot.name);
    }
  }
  return std::nullopt;
}

// A foundation is built up in one suit from the ace, every card face up.
std::optional<std::string> FindFoundationProblem(const TableSpotData& spot, const Deck& deck) {
  const Card* previous = nullptr;
  for (const CardData& cardData : spot.cards) {
    const Card& card = *deck.FindCardByName(cardData.name);
    if (!cardData.isFacedUp) return "the foundation " + Quoted(spot.name) + " holds " + Quoted(cardData.name) + " face down";
    const bool follows = previous ? card.Suit() == previous->Suit() &&
                                        static_cast<int>(card.Value()) == static_cast<int>(previous->Value()) + 1
                                  : card.Value() == CardValue::ACE;
    if (!follows) {
      return Quoted(cardData.name) + " does not follow " + (previous ? Quoted(previous->Owner().Name()) : "the empty base") +
             " on " + Quoted(spot.name);
    }
    previous = &card;
  }
  return std::nullopt;
}

// What play leaves on every spot: the cards' orders 0, 1, 2 ... from the
// bottom, the stock face down, the waste face up, the piles and foundations
// as above.
std::optional<std::string> FindSpotProblem(const TableSpotData& spot, const TableSpot& tableSpot, const Deck& deck) {
  for (std::size_t i = 0; i < spot.cards.size(); ++i) {
    if (spot.cards[i].order != static_cast<int>(i)) {
      return Quoted(spot.cards[i].name) + " on " + Quoted(spot.name) + " has the order " +
             std::to_string(spot.cards[i].order) + " at place " + std::to_string(i);
    }
  }
  const bool stock = dynamic_cast<const Stock*>(&tableSpot) != nullptr;
  const bool waste = dynamic_cast<const Waste*>(&tableSpot) != nullptr;
  if (stock || waste) {
    for (const CardData& card : spot.cards) {
      if (card.isFacedUp == stock) {
        return Quoted(card.name) + " lies face " + (stock ? "up on the stock" : "down on the waste");
      }
    }
  }
  if (dynamic_cast<const Pile*>(&tableSpot)) return FindPileProblem(spot);
  if (dynamic_cast<const Foundation*>(&tableSpot)) return FindFoundationProblem(spot, deck);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> TableSnapshot::FindRestoreProblem(const SavedGame& savedGame, const Deck& deck,
                                                             const TableSpots& tableSpots) {
  std::set<std::string> seen;
  std::set<const TableSpot*> spotsSeen;
  for (const TableSpotData& spot : savedGame.TableSpotsData) {
    const TableSpot* tableSpot = tableSpots.GetTableSpotByName(spot.name);
    if (!tableSpot) return "no table spot is named " + Quoted(spot.name);
    if (!spotsSeen.insert(tableSpot).second) return "the table spot " + Quoted(spot.name) + " is stored twice";
    for (const CardData& card : spot.cards) {
      if (!deck.FindCardByName(card.name)) return "no card is named " + Quoted(card.name);
      if (!seen.insert(card.name).second) return "the card " + Quoted(card.name) + " is stored twice";
    }
  }
  if (seen.size() != deck.GetAllCards().size()) {
    return "the table holds " + std::to_string(seen.size()) + " of the " + std::to_string(deck.GetAllCards().size()) +
           " cards";
  }
  for (const TableSpotData& spot : savedGame.TableSpotsData) {
    if (auto problem = FindSpotProblem(spot, *tableSpots.GetTableSpotByName(spot.name), deck)) return problem;
  }
  return std::nullopt;
}

void TableSnapshot::LayOut(const SavedGame& savedGame, Deck& deck, TableSpots& tableSpots) {
  for (const TableSpotData& spotData : savedGame.TableSpotsData) {
    TableSpot& spot = *tableSpots.GetTableSpotByName(spotData.name);
    const int total = static_cast<int>(spotData.cards.size());
    for (const CardData& cardData : spotData.cards) {
      Card& card = deck.GetCardByName(cardData.name);
      if (cardData.isFacedUp) card.FlipUp();
      if (auto* waste = dynamic_cast<Waste*>(&spot)) {
        waste->AttachCard(card, true);
        waste->ReorganizeCards();
      } else {
        spot.AttachCard(card, false);
        card.GetTransform().SetPosition(spot.GetNextAttachmentPosition(card, cardData, total));
      }
      card.SetOrder(cardData.order);
    }
  }
}

}  // namespace klondike
