// The saved form of the table and its checks: builds the spots' records for
// the saved game (stock, waste, the piles, the foundations), stores the whole
// snapshot, checks a stored snapshot against the real table, and lays a
// checked one out. Called by the match handler when it saves and resumes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "persistence/DrawMode.h"
#include "persistence/SavedGame.h"
#include "persistence/TableSpotData.h"

namespace klondike {

class Deck;
class TableSpot;
class TableSpots;

class TableSnapshot {
 public:
  // The order in which spots are saved: stock, waste, the seven piles, the four foundations.
  static std::vector<TableSpot*> SpotsInSaveOrder(const TableSpots& tableSpots);
  // One record per spot, in the order given, with every attached card and its
  // place from the bottom as its order.
  static std::vector<TableSpotData> BuildTableSpotsData(const std::vector<TableSpot*>& spots);
  // Builds the snapshot and stores it (flushed).
  static void SaveGame(const TableSpots& tableSpots, DrawMode drawMode, bool vegasMode, int score, int movements,
                       std::string timeElapsed, int magicWandClicks, int gameSeed);
  // Why the stored table cannot be laid out on this table, or nothing when it
  // can. Refused: a spot or card name that does not exist, a spot or a card
  // listed twice, a card not listed; and a table that play never leaves, which
  // only damage can make: a spot whose orders are not 0, 1, 2 ... from the
  // bottom, a face-up card on the stock, a face-down one on the waste, a
  // face-down card on a face-up one on a pile, a foundation not built up in
  // one suit from the ace, face up. A resume must not start from a snapshot
  // this refuses.
  static std::optional<std::string> FindRestoreProblem(const SavedGame& savedGame, const Deck& deck,
                                                       const TableSpots& tableSpots);
  // Lays a snapshot that FindRestoreProblem accepts out on a cleared table:
  // every card on its spot, in stored order, face up or down as stored, at its
  // place (the waste re-lays its fan), with its stored Order.
  static void LayOut(const SavedGame& savedGame, Deck& deck, TableSpots& tableSpots);
};

}  // namespace klondike
