#include "game/solver/detail/PackedTable.h"

#include <algorithm>

namespace klondike::solver_detail {

namespace {

// Random numbers of the key, fixed for the whole run (splitmix64 from a constant).
struct KeyNumbers {
  // [lane][card][place in pile][face up]
  std::uint64_t pile[2][SolverCard::COUNT][kMaxPileCards][2];
  std::uint64_t talon[2][SolverCard::COUNT][kMaxTalon];
  std::uint64_t position[2][kMaxTalon + 1];
  std::uint64_t foundation[2][kSuits][kRanks + 1];
  std::uint64_t focus[2][kPiles];

  KeyNumbers() {
    std::uint64_t state = 0x6a09e667f3bcc909ull;
    auto next = [&state] {
      std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
      return z ^ (z >> 31);
    };
    for (auto& lane : pile)
      for (auto& card : lane)
        for (auto& place : card)
          for (auto& value : place) value = next();
    for (auto& lane : talon)
      for (auto& card : lane)
        for (auto& value : card) value = next();
    for (auto& lane : position)
      for (auto& value : lane) value = next();
    for (auto& lane : foundation)
      for (auto& suit : lane)
        for (auto& value : suit) value = next();
    for (auto& lane : focus)
      for (auto& value : lane) value = next();
  }
};

const KeyNumbers& Numbers() {
  static const KeyNumbers numbers;
  return numbers;
}

// Drawing one, every talon card can be reached from any position. Drawing
// three, the positions 0, 3, 6 ... and the end reach one another.
int KeyedPosition(int drawCount, int position, int talonSize) {
  return drawCount == 1 || position % 3 == 0 || position == talonSize ? 0 : position;
}

// A bijective mix, so that the per-pile hashes add up without cancelling.
std::uint64_t Mix(std::uint64_t z, std::uint64_t salt) {
  z ^= salt;
  z = (z ^ (z >> 33)) * 0xff51afd7ed558ccdull;
  z = (z ^ (z >> 33)) * 0xc4ceb9fe1a85ec53ull;
  return z ^ (z >> 33);
}

}  // namespace

PackedTable PackedTable::Pack(const SolverTable& table) {
  PackedTable packed;
  for (int i = 0; i < kPiles; ++i) {
    const SolverPile& pile = table.piles[static_cast<std::size_t>(i)];
    PackedPile& p = packed.piles[static_cast<std::size_t>(i)];
    for (SolverCard card : pile.faceDown) packed.PushOnPile(static_cast<std::uint8_t>(card.Index()), i);
    p.down = static_cast<std::uint8_t>(pile.faceDown.size());
    for (SolverCard card : pile.faceUp) packed.PushOnPile(static_cast<std::uint8_t>(card.Index()), i);
    p.TurnUpTop();
  }
  assert(table.stock.size() + table.waste.size() <= static_cast<std::size_t>(kMaxTalon) && "talon overflow");
  for (SolverCard card : table.waste) packed.talon[packed.talonSize++] = static_cast<std::uint8_t>(card.Index());
  for (auto it = table.stock.rbegin(); it != table.stock.rend(); ++it) {
    packed.talon[packed.talonSize++] = static_cast<std::uint8_t>(it->Index());
  }
  packed.talonPosition = static_cast<std::uint8_t>(table.waste.size());
  for (const SolverFoundation& foundation : table.foundations) {
    if (foundation.count > 0)
      packed.foundation[static_cast<std::size_t>(static_cast<int>(foundation.suit) - 1)] =
          static_cast<std::uint8_t>(foundation.count);
  }
  return packed;
}

bool PackedTable::IsSafeToSendHome(std::uint8_t card) const {
  const int rank = RankOf(card);
  if (rank <= 2) return true;
  const int suit = SuitOf(card);
  const int otherColourA = (suit + 1) % kSuits;
  const int otherColourB = (suit + 3) % kSuits;
  const int sameColour = (suit + 2) % kSuits;
  return foundation[static_cast<std::size_t>(otherColourA)] >= rank - 1 &&
         foundation[static_cast<std::size_t>(otherColourB)] >= rank - 1 &&
         foundation[static_cast<std::size_t>(sameColour)] >= rank - 2;
}

bool PackedTable::IsComplete() const {
  return std::all_of(foundation.begin(), foundation.end(), [](std::uint8_t count) { return count == kRanks; });
}

void PackedTable::PileToFoundation(int pile) {
  PackedPile& p = piles[static_cast<std::size_t>(pile)];
  const std::uint8_t card = p.Top();
  assert(FitsOnFoundation(card) && "card does not fit its foundation");
  ++foundation[static_cast<std::size_t>(SuitOf(card))];
  --p.size;
  p.TurnUpTop();
}

void PackedTable::PileToPile(int from, int count, int to) {
  PackedPile& source = piles[static_cast<std::size_t>(from)];
  PackedPile& target = piles[static_cast<std::size_t>(to)];
  assert(count > 0 && count <= source.size - source.down && "only face-up cards move");
  assert(target.size + count <= kMaxPileCards && "pile overflow");
  const int start = source.size - count;
  std::copy_n(source.cards.begin() + start, count, target.cards.begin() + target.size);
  target.size = static_cast<std::uint8_t>(target.size + count);
  source.size = static_cast<std::uint8_t>(start);
  source.TurnUpTop();
}

std::uint8_t PackedTable::TakeFromTalon(int position) {
  assert(position >= 1 && position <= talonSize && "no card at that drawing position");
  const std::uint8_t card = talon[static_cast<std::size_t>(position - 1)];
  std::copy(talon.begin() + position, talon.begin() + talonSize, talon.begin() + position - 1);
  --talonSize;
  talonPosition = static_cast<std::uint8_t>(position - 1);
  return card;
}

void PackedTable::FoundationToPile(int suit, int to) {
  std::uint8_t& count = foundation[static_cast<std::size_t>(suit)];
  assert(count > 0 && "empty foundation");
  const auto card = static_cast<std::uint8_t>(suit * kRanks + count - 1);
  --count;
  PushOnPile(card, to);
}

PackedKey PackedTable::KeyAtPosition(PackedKey key, int drawCount, int position) const {
  const KeyNumbers& n = Numbers();
  const int from = KeyedPosition(drawCount, talonPosition, talonSize);
  const int to = KeyedPosition(drawCount, position, talonSize);
  key.a ^= n.position[0][from] ^ n.position[0][to];
  key.b ^= n.position[1][from] ^ n.position[1][to];
  return key;
}

PackedKey PackedTable::WithFocus(PackedKey key) const {
  if (focusPile == kNoFocus) return key;
  const KeyNumbers& n = Numbers();
  key.a ^= n.focus[0][focusPile];
  key.b ^= n.focus[1][focusPile];
  return key;
}

PackedKey PackedTable::KeyWithoutFocus(int drawCount) const {
  const KeyNumbers& n = Numbers();
  PackedKey key;
  for (const PackedPile& pile : piles) {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    for (int i = 0; i < pile.size; ++i) {
      const int up = i >= pile.down ? 1 : 0;
      a ^= n.pile[0][pile.cards[static_cast<std::size_t>(i)]][i][up];
      b ^= n.pile[1][pile.cards[static_cast<std::size_t>(i)]][i][up];
    }
    // Adding the piles' mixed hashes makes the key blind to their order.
    if (pile.size > 0) {
      key.a += Mix(a, 0x243f6a8885a308d3ull);
      key.b += Mix(b, 0x13198a2e03707344ull);
    }
  }
  for (int i = 0; i < talonSize; ++i) {
    key.a ^= n.talon[0][talon[static_cast<std::size_t>(i)]][i];
    key.b ^= n.talon[1][talon[static_cast<std::size_t>(i)]][i];
  }
  const int position = KeyedPosition(drawCount, talonPosition, talonSize);
  key.a ^= n.position[0][position];
  key.b ^= n.position[1][position];
  for (int suit = 0; suit < kSuits; ++suit) {
    key.a ^= n.foundation[0][suit][foundation[static_cast<std::size_t>(suit)]];
    key.b ^= n.foundation[1][suit][foundation[static_cast<std::size_t>(suit)]];
  }
  return key;
}

}  // namespace klondike::solver_detail
