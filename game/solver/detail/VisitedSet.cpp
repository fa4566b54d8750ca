#include "game/solver/detail/VisitedSet.h"

#include <algorithm>
#include <bit>

namespace klondike::solver_detail {

namespace {

std::uint32_t Low(const PackedKey& key) { return static_cast<std::uint32_t>(key.b) | 1u; }

}  // namespace

VisitedSet::VisitedSet(std::size_t initialCapacity)
    : initialCapacity_(std::bit_ceil(std::max(initialCapacity, std::size_t{16}))) {
  Clear();
}

std::size_t VisitedSet::Find(std::uint64_t high, std::uint32_t low) const {
  std::size_t index = static_cast<std::size_t>(high) & mask_;
  while (low_[index] != 0 && (high_[index] != high || low_[index] != low)) index = (index + 1) & mask_;
  return index;
}

bool VisitedSet::Insert(PackedKey key) {
  const std::uint32_t low = Low(key);
  const std::size_t index = Find(key.a, low);
  if (low_[index] != 0) return false;
  high_[index] = key.a;
  low_[index] = low;
  // Grows at 70 % full: the probes stay short.
  if (++size_ * 10 > high_.size() * 7) Grow();
  return true;
}

bool VisitedSet::Contains(PackedKey key) const { return low_[Find(key.a, Low(key))] != 0; }

void VisitedSet::Clear() {
  if (high_.size() == initialCapacity_) {
    std::fill(high_.begin(), high_.end(), 0);
    std::fill(low_.begin(), low_.end(), 0);
  } else {
    std::vector<std::uint64_t>(initialCapacity_, 0).swap(high_);
    std::vector<std::uint32_t>(initialCapacity_, 0).swap(low_);
  }
  mask_ = initialCapacity_ - 1;
  size_ = 0;
}

void VisitedSet::Grow() {
  std::vector<std::uint64_t> oldHigh(high_.size() * 2, 0);
  std::vector<std::uint32_t> oldLow(low_.size() * 2, 0);
  oldHigh.swap(high_);
  oldLow.swap(low_);
  mask_ = high_.size() - 1;
  for (std::size_t i = 0; i < oldLow.size(); ++i) {
    if (oldLow[i] == 0) continue;
    const std::size_t index = Find(oldHigh[i], oldLow[i]);
    high_[index] = oldHigh[i];
    low_[index] = oldLow[i];
  }
}

}  // namespace klondike::solver_detail
