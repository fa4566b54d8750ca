// A callback list for "run when X happens" fields that several listeners
// share: Add returns a token to Remove with. Invoke runs a snapshot, so a
// listener may remove itself (or others) while being run.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace klondike {

class MulticastAction {
 public:
  using Token = int;

  Token Add(std::function<void()> action) {
    entries.push_back({nextToken, std::move(action)});
    return nextToken++;
  }
  void Remove(Token token) {
    std::erase_if(entries, [token](const Entry& e) { return e.token == token; });
  }
  bool Empty() const { return entries.empty(); }
  std::size_t Count() const { return entries.size(); }

  void Invoke() {
    std::vector<Entry> snapshot = entries;
    for (Entry& entry : snapshot) {
      const bool stillListed =
          std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.token == entry.token; });
      if (stillListed && entry.action) entry.action();
    }
  }

 private:
  struct Entry {
    Token token;
    std::function<void()> action;
  };
  std::vector<Entry> entries;
  Token nextToken = 1;
};

}  // namespace klondike
