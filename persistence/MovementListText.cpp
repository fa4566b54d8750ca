#include "persistence/MovementListText.h"

#include <algorithm>

#include "engine/json/JsonRecord.h"

namespace klondike {

namespace {
constexpr std::string_view kOpen = "{\"array\":[";
constexpr std::string_view kClose = "]}";
}  // namespace

const std::string& MovementListText::For(const std::vector<PlayerMovementData>& movements) {
  // Keep the text of the movements both lists start with, write the rest.
  const auto [shared, unused] = std::mismatch(movements_.begin(), movements_.end(), movements.begin(), movements.end());
  const std::size_t kept = std::size_t(shared - movements_.begin());
  movements_.resize(kept);
  ends_.resize(kept);
  text_.resize(kept == 0 ? kOpen.size() : ends_.back());
  for (std::size_t i = kept; i < movements.size(); ++i) {
    if (i > 0) text_ += ',';
    text_ += engine::ToJson(movements[i]);
    ends_.push_back(text_.size());
    movements_.push_back(movements[i]);
  }
  text_ += kClose;
  return text_;
}

}  // namespace klondike
