// The moves of the search on a PackedTable. A talon move plays the card at one
// drawing position reachable by drawing and replenishing, so the draws between
// two plays never become nodes of their own; LineWriter spells them out again.
// Used only inside the solver.
#pragma once

#include <cstdint>
#include <vector>

#include "game/solver/detail/PackedTable.h"

namespace klondike::solver_detail {

enum class PackedMoveKind : std::uint8_t {
  PILE_TO_FOUNDATION,   // from: pile
  PILE_TO_PILE,         // from, to: piles; count: cards carried
  TALON_TO_FOUNDATION,  // from: drawing position
  TALON_TO_PILE,        // from: drawing position; to: pile
  FOUNDATION_TO_PILE,   // from: suit; to: pile
};

struct PackedMove {
  PackedMoveKind kind = PackedMoveKind::PILE_TO_FOUNDATION;
  std::uint8_t from = 0;
  std::uint8_t to = 0;
  std::uint8_t count = 1;
  // Higher is tried first.
  std::uint8_t priority = 0;
  // The table's focus after this move (PackedTable::focusPile).
  std::uint8_t focusPile = kNoFocus;
};

// Shakes up the search order of a restart: moves of equal or near priority
// come in another order. A small xorshift of the search's own, never the
// game's generator, so that every solve is repeatable.
class MoveJitter {
 public:
  explicit MoveJitter(std::uint64_t seed) : state_(seed * 0x9e3779b97f4a7c15ull | 1u) {}
  // 0 ... bound - 1.
  int Next(int bound) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<int>((state_ >> 32) % static_cast<std::uint64_t>(bound));
  }

 private:
  std::uint64_t state_;
};

class PackedMoves {
 public:
  explicit PackedMoves(int drawCount) : drawCount_(drawCount) {}

  // The drawing positions holding a card that drawing and replenishing can
  // bring to the top of the waste, as bits 1 ... talonSize.
  std::uint32_t ReachablePositions(const PackedTable& table) const;
  // Every move worth searching, appended to moves, best first (shaken up by
  // jitter when given).
  void Generate(const PackedTable& table, std::vector<PackedMove>& moves, MoveJitter* jitter = nullptr) const;
  static void Apply(PackedTable& table, const PackedMove& move);
  // Plays, one at a time, the foundation moves that can never hurt; each one
  // played is appended to played when it is given.
  void SendSafeCardsHome(PackedTable& table, std::vector<PackedMove>* played = nullptr) const;
  // No hidden card is left and every talon card can be reached whenever
  // needed, so sending the lowest card home, again and again, wins.
  bool IsWonAlready(const PackedTable& table) const;
  // That sequence, played on a copy: the moves from a table won already to
  // all 52 cards home.
  std::vector<PackedMove> FinishingMoves(PackedTable table) const;

  int DrawCount() const { return drawCount_; }

 private:
  int drawCount_;
};

}  // namespace klondike::solver_detail
