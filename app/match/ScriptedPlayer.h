// A player for tests and tools: it plays a whole match as a person would,
// through real input. Moves and draws are pointer events queued at screen
// points worked out from the cards' places through the main camera, the
// path a finger takes through the card input; the tools are used as the game
// screen's buttons use them, through the interface gate. It chooses with
// AutoplayPlanner, waits for the table to come to rest after each action and
// keeps to the input gates' intervals in real time; an action the table
// refused is tried again. When the match is won, or the planner gives up, it
// says so through onMatchOver. Added by the game scene for --autoplay.
#pragma once

#include <chrono>
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/AutoplayPlanner.h"
#include "game/TableBuilder.h"

namespace app {

class ScriptedPlayer : public engine::Component {
 public:
  struct Settings {
    // How much faster than a person: divides the pauses between actions.
    double speed = 1.0;
    // The match resumed a saved one: the table it shows is logged first.
    bool resumed = false;
    std::function<void(bool won)> onMatchOver;
  };

  static constexpr float THINK_SECONDS = 0.6f;
  static constexpr int MAX_TRIES = 5;

  ScriptedPlayer(const klondike::Table& table, Settings settings)
      : table_(table), settings_(std::move(settings)), planner_(table_) {}

 protected:
  void Start() override;

 private:
  using Clock = std::chrono::steady_clock;

  engine::Routine Play();
  bool AtRest() const;
  // What every accepted action changes: the movement list or the movement count.
  std::pair<std::size_t, int> Fingerprint() const;
  void PressTool(const klondike::AutoplayAction& action);
  glm::vec2 ToScreen(glm::vec3 world) const;
  // Where a finger picks the card up: its centre, or the strip that shows when cards lie on it.
  glm::vec3 GripPoint(const klondike::Card& card) const;
  void LogTable(const char* what) const;
  void Finish(bool won);

  klondike::Table table_;
  Settings settings_;
  klondike::AutoplayPlanner planner_;
  Clock::time_point lastTouch_{};
  Clock::time_point lastToolPress_{};
  bool finished_ = false;
};

}  // namespace app
