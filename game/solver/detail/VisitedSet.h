// The transposition table of the search: the canonical key of every table
// seen, in an open-addressed table that doubles when 70 % full. A slot keeps 96
// of the key's 128 bits (12 bytes, in two arrays), so that even a search of
// tens of millions of tables practically never takes a new table for one seen.
// Owned by one search, on its thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/solver/detail/PackedTable.h"

namespace klondike::solver_detail {

class VisitedSet {
 public:
  explicit VisitedSet(std::size_t initialCapacity = 1u << 12);

  // False when the key was there already.
  bool Insert(PackedKey key);
  bool Contains(PackedKey key) const;
  // Forgets every key, giving back the memory of a grown table.
  void Clear();
  std::size_t Size() const { return size_; }

 private:
  // The slot holding the key, or the free slot where it belongs.
  std::size_t Find(std::uint64_t high, std::uint32_t low) const;
  void Grow();

  // high == 0 and low == 0 marks a free slot; no stored key is all zero.
  std::vector<std::uint64_t> high_;
  std::vector<std::uint32_t> low_;
  std::size_t initialCapacity_;
  std::size_t mask_ = 0;
  std::size_t size_ = 0;
};

}  // namespace klondike::solver_detail
