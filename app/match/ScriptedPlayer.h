// A player for tests and tools: it plays a whole match as a person would,
// through real input. Moves and draws are pointer events queued at screen
// points worked out from the cards' places through the main camera, the
// path a finger takes through the card input; the tools are used as the game
// screen's buttons use them, through the interface gate. It chooses with
// AutoplayPlanner, waits for the table to come to rest after each action and
// keeps to the input gates' intervals in real time; an action the table
// refused is tried again. When the match is won, or the planner gives up, it
// says so through onMatchOver. Added by the game scene for --autoplay.
//
// For soaks and harnesses it can also use tools the plan did not ask for, at
// random from a seed (a tip, an undo, a magic wand, an offered auto-complete
// declined for now), and check the table after every action: the live table
// is one a resume would accept, and the stored saved game and movement list
// are the live ones. Every action that lands is logged with the movement
// count, so a harness that kills the game knows what had landed.
//
// In the screens scene it plays through the screens (ScreenTrips): the play
// button brings the match, the tools are the game screen's buttons, the
// popups a match raises are answered, and with a trips seed it leaves the
// table now and then between moves; after every trip the match must be the
// one it left (or the same deal from its start, or a new deal, as the trip
// asked), checked as after an action.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "game/AutoplayPlanner.h"
#include "game/TableBuilder.h"
#include "persistence/SavedGame.h"

namespace app {

class ScreenTrips;

class ScriptedPlayer : public engine::Component {
 public:
  using Clock = std::chrono::steady_clock;

  struct Settings {
    // How much faster than a person: divides the pauses between actions.
    double speed = 1.0;
    // The match resumed a saved one: the table it shows is logged first.
    bool resumed = false;
    std::function<void(bool won)> onMatchOver;
    // Set: tools the plan did not ask for, at random from this seed.
    std::optional<std::uint32_t> randomToolsSeed;
    // The table checked after every action; what is wrong goes to onBrokenTable.
    bool checkTable = false;
    std::function<void(const std::string& problem)> onBrokenTable;
    // Where the pauses between touches are timed; unset: the steady clock.
    std::function<Clock::time_point()> clock;
    // Set in the screens scene: the screens the match is reached and played through.
    ScreenTrips* screens = nullptr;
    // A control that never came or a screen that never arrived.
    std::function<void(const std::string& problem)> onStuck;
  };

  static constexpr int RANDOM_TOOL_ONE_IN = 8;

  static constexpr float THINK_SECONDS = 0.6f;
  static constexpr int MAX_TRIES = 5;

  ScriptedPlayer(const klondike::Table& table, Settings settings)
      : table_(table), settings_(std::move(settings)), planner_(std::make_unique<klondike::AutoplayPlanner>(table_)) {}

  // Input on, nothing moving, the stock and the waste free, no card held.
  static bool TableAtRest(const klondike::Table& table);

 protected:
  void Start() override;

 private:
  engine::Routine Play();
  Clock::time_point Now() const { return settings_.clock ? settings_.clock() : Clock::now(); }
  // The plan's action, or now and then a tool instead when random tools are on.
  klondike::AutoplayAction Choose();
  // What is wrong with the table at rest, or nothing.
  std::optional<std::string> FindTableProblem() const;
  // With checkTable: logs a problem and ends play through onBrokenTable; true when there was one.
  bool ReportBrokenTable();
  bool AtRest() const;
  // What every accepted action changes: the movement list or the movement count.
  std::pair<std::size_t, int> Fingerprint() const;
  void PressTool(const klondike::AutoplayAction& action);
  glm::vec2 ToScreen(glm::vec3 world) const;
  // Where a finger picks the card up: its centre, or the strip that shows when cards lie on it.
  glm::vec3 GripPoint(const klondike::Card& card) const;
  bool AnyFaceDownOnPiles() const;
  // The live table as a saved game would hold it.
  klondike::SavedGame Shown() const;
  void LogTable(const char* what) const;
  void Finish(bool won);
  std::string MovementListText() const;
  // After a trip: what is wrong with the match it came back to, or nothing.
  std::optional<std::string> FindTripProblem(const klondike::SavedGame& before, const std::string& beforeList);
  // A trip or a job on the screens that failed: logged and ended; true when there was one.
  bool ReportScreensFailure();
  // The first table of a deal at rest, before any movement, for a restart to be compared with.
  void NoteDealtTable();

  klondike::Table table_;
  Settings settings_;
  std::unique_ptr<klondike::AutoplayPlanner> planner_;
  std::optional<klondike::SavedGame> dealt_;
  std::optional<engine::Random> random_;
  Clock::time_point lastTouch_{};
  Clock::time_point lastToolPress_{};
  bool finished_ = false;
};

}  // namespace app
