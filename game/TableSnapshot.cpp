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
    for (const Card* card : cards) spotData.cards.push_back({card->Owner().Name(), card->Order(), card->IsFacedUp()});
  }
  return data;
}

void TableSnapshot::SaveGame(const TableSpots& tableSpots, DrawMode drawMode, bool vegasMode, int score, int movements,
                             std::string timeElapsed, int magicWandClicks, int gameSeed) {
  Preferences::SaveGame(BuildTableSpotsData(SpotsInSaveOrder(tableSpots)), drawMode, vegasMode, score, movements,
                        std::move(timeElapsed), magicWandClicks, gameSeed);
}

std::optional<std::string> TableSnapshot::FindRestoreProblem(const SavedGame& savedGame, const Deck& deck,
                                                             const TableSpots& tableSpots) {
  std::set<std::string> seen;
  for (const TableSpotData& spot : savedGame.TableSpotsData) {
    if (!tableSpots.GetTableSpotByName(spot.name)) return "no table spot is named \"" + spot.name + "\"";
    for (const CardData& card : spot.cards) {
      if (!deck.FindCardByName(card.name)) return "no card is named \"" + card.name + "\"";
      if (!seen.insert(card.name).second) return "the card \"" + card.name + "\" is stored twice";
    }
  }
  if (seen.size() != deck.GetAllCards().size()) {
    return "the table holds " + std::to_string(seen.size()) + " of the " + std::to_string(deck.GetAllCards().size()) +
           " cards";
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
