// Where the match timer reads the edition's time limit from (the product
// flavor implements it). Above 0 it is a count-down limit in seconds; 0 or
// below means the timer counts up.
#pragma once

namespace klondike {

class IGameTimeLimit {
 public:
  virtual ~IGameTimeLimit() = default;
  virtual float GetGameTimeLimitInSeconds() const = 0;
};

}  // namespace klondike
