// The scripted player's hands on the screens, in the screens scene
// (--screens-autoplay): it brings a match to the table from the splash (the
// play button, a stored match continued), presses the game screen's tool
// buttons, answers the popups a match raises and, with a seed of its own,
// now and then takes a trip away from the table between moves: the menu
// opened and closed, settings changed mid-match, the match left for the main
// screen (the draw mode, Vegas or settings changed there) and continued or
// given up for a new one, the match restarted, a new one dealt.
//
// Every press is a pointer event at the middle of a laid-out control, once
// it has stood still for a moment with nothing over it, as a finger would
// press it; the back key goes in as a key. A job runs on a routine of its
// own: the scripted player starts one, waits until Busy() is false and reads
// Result(). A control that never comes, or a screen that never arrives, ends
// the job as STUCK; a setting that did not take as BROKEN, with Problem()
// telling which. Added beside the scripted player by the screens scene, which
// hands it the interface's root to keep.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "game/AutoplayPlanner.h"
#include "game/ScreenID.h"
#include "game/TableBuilder.h"
#include "screens/InterfaceBuilder.h"

namespace engine {
class GameObject;
}

namespace app {

class ScreenTrips : public engine::Component {
 public:
  using Clock = std::chrono::steady_clock;

  enum class Trip { MENU, SETTINGS, LEAVE_AND_CONTINUE, LEAVE_FOR_A_NEW_MATCH, RESTART, NEW_MATCH };
  // How the match stands after a job: the same one on, the one left taken up
  // again, the same deal from its start, another deal; or the job failed.
  enum class Outcome { SAME_MATCH, RESUMED, RESTARTED, NEW_DEAL, STUCK, BROKEN };

  struct Settings {
    // Set: trips at random from this seed, now and then between moves.
    std::optional<std::uint32_t> tripsSeed;
    // Where the gates' intervals are timed; unset: the steady clock.
    std::function<Clock::time_point()> clock;
  };

  // A trip is taken after one action in this many, on average.
  static constexpr int TRIP_ONE_IN = 16;
  // Trips that throw the match away (a restart, a new deal), at most, so that a match still ends.
  static constexpr int MAX_FRESH_DEALS = 2;
  // How long a control must stand still under nothing else before it is pressed.
  static constexpr float SETTLE_SECONDS = 0.3f;
  // A step waits this long, in game time and on the wall clock both, before the job is stuck.
  static constexpr float STUCK_SECONDS = 60.0f;

  ScreenTrips(klondike::Interface ui, const klondike::Table& table, Settings settings);

  // --- jobs; each starts at once and runs until Busy() is false ---
  // From wherever the screens are to a match at rest on the table.
  void GoToTable();
  // The game screen's button of the tool (tip, magic wand, undo, auto-complete:
  // the offer's yes while it is up).
  void PressTool(klondike::AutoplayAction::Kind tool);
  // The popup over the match: the auto-complete offer taken or declined, a
  // notice acknowledged, the lost table's undo offer taken or not.
  void AnswerPopup(bool declineAutoComplete);
  // Whether a trip is due now, drawn from the trips' seed; never without one.
  bool TripDue();
  void TakeTrip();
  void TakeTrip(Trip trip);

  bool Busy() const { return busy_; }
  Outcome Result() const { return outcome_; }
  const std::string& Problem() const { return problem_; }
  bool PopupShown() const;
  int TripsTaken() const { return tripsTaken_; }

 protected:
  void Start() override;

 private:
  struct Step {
    enum class Kind { TAP, BACK, UNTIL, DO };
    Kind kind = Kind::DO;
    std::string what;
    std::function<engine::GameObject*()> target;  // TAP
    // TAP: a button of the popup shown; for any other, a popup that comes up
    // meanwhile (the rating prompt over the main screen) is closed first.
    bool onPopup = false;
    std::function<bool()> condition;              // UNTIL
    std::function<void()> action;                 // DO
  };

  // --- steps ---
  Step Tap(klondike::ScreenID screen, std::string name) const;
  Step TapPopup(bool positive) const;
  static Step Back();
  static Step Until(std::string what, std::function<bool()> condition);
  // Until the condition holds or a moment has passed, whichever comes first.
  Step WaitAMoment(std::string what, std::function<bool()> condition) const;
  static Step Do(std::string what, std::function<void()> action);
  // Puts steps in front of the ones still to run, in their order.
  void Then(std::vector<Step> steps);
  void Run(Outcome outcome, std::vector<Step> steps);
  engine::Routine RunSteps();
  // The control is on, still and topmost under its middle: true once it has been so for SETTLE_SECONDS.
  bool Settled(engine::GameObject* target);
  void Fail(Outcome outcome, std::string problem);
  bool TooLong() const;
  bool GateOpen() const;
  Clock::time_point Now() const { return settings_.clock ? settings_.clock() : Clock::now(); }

  // --- trips ---
  Trip ChooseTrip();
  std::vector<Step> OpenMenu() const;
  // Over the match the table is waited for once the menu has closed.
  std::vector<Step> CloseMenu(bool overTheMatch);
  std::vector<Step> ChangeSettings(int changes, bool themesShown);
  std::vector<Step> Leave();
  std::vector<Step> OnTheMainScreen();
  std::vector<Step> ComeBack(bool continueTheMatch);
  // What a new match will be dealt with once the main screen's choice is made.
  void CheckNewDealSettings();

  // --- where the screens stand ---
  engine::GameObject* Find(engine::GameObject& under, const std::string& name) const;
  engine::GameObject& ScreenObject(klondike::ScreenID screen) const;
  bool ConfigOpen() const;
  bool OnMainScreen() const;
  bool MatchAtRest() const;
  bool SavedGameAsked() const;
  bool LeaveAsked() const;

  klondike::Interface ui_;
  klondike::Table table_;
  Settings settings_;
  std::optional<engine::Random> random_;
  std::deque<Step> steps_;
  bool busy_ = false;
  Outcome outcome_ = Outcome::SAME_MATCH;
  std::string problem_;
  Clock::time_point lastPress_{};
  int freshDeals_ = 0;
  int tripsTaken_ = 0;

  // The step under way, and when it began.
  Step step_;
  float stepStartedAt_ = 0.0f;
  Clock::time_point stepStartedOnTheWall_{};
  glm::vec2 pressAt_{0.0f};
  glm::vec2 scrollFrom_{0.0f};
  glm::vec2 scrollTo_{0.0f};
  int scrollFrame_ = 0;
  // The control being waited for: where its middle was and since when it stood there.
  engine::GameObject* waitedFor_ = nullptr;
  glm::vec2 waitedAt_{-1.0f};
  float stillFor_ = 0.0f;

  // The draw mode and Vegas a new match is to be dealt with, once the main screen chose them.
  std::optional<int> chosenDrawCount_;
  std::optional<bool> chosenVegas_;
};

}  // namespace app
