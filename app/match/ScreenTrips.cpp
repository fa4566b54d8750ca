/*
 * Plays the card game's interface as a person would, by queueing pointer and key events against
 * the controls laid out on screen. A job is built as a list of steps and handed to Run, which
 * fills the queue and starts the RunSteps routine; that takes steps from the front until none are
 * left. Steps may put further steps in front of the queue with Then, or end the job early with
 * Fail, which empties it. Queue, current step and outcome are members shared by all jobs, so one
 * job has to finish before the next begins. The random trips draw from a generator that exists
 * only once Start has run with a seed.
 */
#include "app/match/ScreenTrips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "app/match/ScriptedPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/GameHandler.h"
#include "game/ITableSettings.h"
#include "input/InputChecker.h"
#include "persistence/ConfigurationPreferences.h"
#include "persistence/Preferences.h"
#include "screens/ScreenNavigator.h"
#include "screens/ScreenRoot.h"
#include "screens/controls/CustomToggle.h"
#include "screens/game/GameScreenEvents.h"
#include "screens/popups/AbandonGamePopup.h"
#include "screens/popups/AutoCompletePopup.h"
#include "screens/popups/BasePopup.h"
#include "screens/popups/LostTablePopup.h"
#include "screens/popups/PopupHandler.h"
#include "screens/popups/PopupLayoutBuilder.h"
#include "screens/popups/SavedGamePopup.h"
#include "settings/ThemeStyles.h"

namespace app {

namespace {

using klondike::ScreenID;
using Kind = klondike::AutoplayAction::Kind;

// The pointer id shared by presses and drags, so that a Down, its Moves and its Up belong to one
// pointer.
constexpr int kMouse = 0;
// A little more than the interface gate asks, so that no press is refused for being early.
constexpr auto kPressInterval = klondike::InputChecker::MINIMUM_UI_INPUT_INTERVAL + std::chrono::milliseconds(30);
// A control hidden under another part of a scrolling list this long is scrolled to.
constexpr float kHiddenBeforeScrolling = 0.5f;
// A drag sends one Move a frame for this many frames, and the last one (8 of 8) lands exactly on
// the end point.
constexpr int kScrollFrames = 8;
// How often the back key is pressed for a question that does not come, and how long each waits.
constexpr int kBackPresses = 4;
// In scene seconds. With four presses of the back key the question to leave gets about 6 seconds
// of short waits before the long wait begins.
constexpr float kMomentSeconds = 1.5f;

// The switches of the settings and what each changes in the stored record.
struct Switch {
  // The name of the control's object under the settings screen, also quoted in the failure text.
  const char* name;
  // A pointer to member lets one piece of code read whichever flag was drawn.
  bool klondike::Configuration::*field;
};
// ChangeSettings draws an index into this array, so a switch added here joins the draw without
// other changes.
constexpr std::array<Switch, 5> kSwitches{{
    {"MoveByTouchToggle", &klondike::Configuration::MoveByTouching},
    {"RightHandedModeToggle", &klondike::Configuration::RightHandedMode},
    {"SoundEffectsToggle", &klondike::Configuration::SoundEffects},
    {"BackgroundMusicToggle", &klondike::Configuration::BackgroundMusic},
    {"WinnableDealsOnlyToggle", &klondike::Configuration::WinnableDealsOnly},
}};

// The theme tabs with the option lists they show, in the first row only
// (four to a row), which the list scrolls to.
struct ThemeTab {
  const char* tab;
  // Only the beginning of the object's name: the option's index is appended, so option 2 of the
  // card backs is "CardBackOption2".
  const char* option;
  // How many options may be drawn, counted from 0: with 4 the indices run from 0 to 3.
  int options;
};
constexpr std::array<ThemeTab, 3> kThemeTabs{{
    {"TableBackgroundTab", "BackgroundOption", std::min(4, klondike::ThemeStyles::TOTAL_BACKGROUND_TYPES)},
    {"CardFaceTab", "CardFaceOption", std::min(4, klondike::ThemeStyles::TOTAL_CARD_FACE_TYPES)},
    {"CardBackTab", "CardBackOption", std::min(4, klondike::ThemeStyles::TOTAL_CARD_BACK_TYPES)},
}};

// Used for the log line of a trip. The switch has no default, so a compiler that checks enum
// switches can point out a trip added without a name.
const char* TripName(ScreenTrips::Trip trip) {
  switch (trip) {
    case ScreenTrips::Trip::MENU: return "the menu";
    case ScreenTrips::Trip::SETTINGS: return "settings changed mid-match";
    case ScreenTrips::Trip::LEAVE_AND_CONTINUE: return "the match left and continued";
    case ScreenTrips::Trip::LEAVE_FOR_A_NEW_MATCH: return "the match left for a new one";
    case ScreenTrips::Trip::RESTART: return "a restart";
    case ScreenTrips::Trip::NEW_MATCH: return "a new match";
  }
  return "?";
}

// The mean of two opposite corners: (100, 40) and (300, 80) give (200, 60). Without a rectangle
// the result is (-1, -1), which OnScreen rejects and the scrolling code reads as no position.
glm::vec2 CentreOf(const engine::GameObject& object) {
  const auto* rect = object.GetComponent<engine::RectTransform>();
  if (!rect) return glm::vec2(-1.0f);
  glm::vec3 corners[4];
  rect->GetWorldCorners(corners);
  return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
}

// The far edges are excluded: on a screen 800 wide, x = 799.5 is inside and x = 800 is not.
bool OnScreen(glm::vec2 point) {
  return point.x >= 0.0f && point.y >= 0.0f && point.x < static_cast<float>(engine::Screen::Width()) &&
         point.y < static_cast<float>(engine::Screen::Height());
}

// Where a finger finds the control: its middle, else the point of it nearest
// the middle that nothing else covers (on a small screen a neighbour's grown
// touch area may lie over part of it); none when it is covered whole.
std::optional<glm::vec2> PressPoint(engine::GameObject& target) {
  const auto* rect = target.GetComponent<engine::RectTransform>();
  engine::EventSystem* events = engine::EventSystem::Current();
  if (!rect || !events) return std::nullopt;
  glm::vec3 corners[4];
  rect->GetWorldCorners(corners);
  // Taking minimum and maximum keeps low below high whichever way round the two corners come.
  const glm::vec2 low = glm::min(glm::vec2(corners[0]), glm::vec2(corners[2]));
  const glm::vec2 high = glm::max(glm::vec2(corners[0]), glm::vec2(corners[2]));
  // A press counts as reaching the control when the topmost object hit is part of its subtree,
  // since a label or picture inside a button is often what the ray meets first. Points off the
  // screen are not cast at all.
  const auto reaches = [&](glm::vec2 point) {
    engine::GameObject* top = OnScreen(point) ? events->Raycast(point) : nullptr;
    return top && top->GetTransform().IsChildOf(target.GetTransform());
  };
  const glm::vec2 middle = (low + high) * 0.5f;
  if (reaches(middle)) return middle;
  std::optional<glm::vec2> best;
  float bestDistance = 0.0f;
  // Eight steps each way make 9 by 9 points: index 0 lies at 0.1 of the size, index 4 at 0.5 and
  // index 8 at 0.9.
  constexpr int kSteps = 8;
  for (int i = 0; i <= kSteps; ++i) {
    for (int j = 0; j <= kSteps; ++j) {
      // From 10 % to 90 % across and up, never on the very edge.
      const glm::vec2 f{0.1f + 0.8f * static_cast<float>(i) / kSteps, 0.1f + 0.8f * static_cast<float>(j) / kSteps};
      const glm::vec2 point = low + (high - low) * f;
      // Measured in fractions of the control's size, not in pixels, so on a control 200 by 40 a
      // shift of 20 across weighs the same as one of 4 up.
      const float distance = glm::length(f - glm::vec2(0.5f));
      // The raycast comes last in the test, so it is spent only on points nearer the middle than
      // the best so far. On a tie the earlier point stays.
      if ((!best || distance < bestDistance) && reaches(point)) {
        best = point;
        bestDistance = distance;
      }
    }
  }
  return best;
}

}  // namespace

ScreenTrips::ScreenTrips(klondike::Interface ui, const klondike::Table& table, Settings settings)
    : ui_(std::move(ui)), table_(table), settings_(std::move(settings)) {}

void ScreenTrips::Start() {
  // Without a seed random_ stays empty: TripDue then says no and AnswerPopup takes the undo offer.
  // ChooseTrip and the menu, settings and leaving trips dereference it, so they need a seed.
  if (settings_.tripsSeed) random_.emplace(*settings_.tripsSeed);
}

// ============================================================================
// the jobs
// ============================================================================

void ScreenTrips::GoToTable() {
  // The outcome given here is what Result() reports unless a step fails. The Do steps look at the
  // screens when they run, not when this list is built, so one list serves both with and without a
  // stored match.
  Run(Outcome::SAME_MATCH,
      {Until("the main screen", [this] { return OnMainScreen(); }),
       Do("a popup over the main screen closed",
          [this] {
            // Then places these two ahead of the tap on the play button, which therefore waits
            // until the popup has gone.
            if (PopupShown()) Then({Back(), Until("the popup gone", [this] { return !PopupShown(); })});
          }),
       Tap(ScreenID::MAIN, "PlayButton"),
       Until("the stored match offered, or the game screen",
             [this] { return SavedGameAsked() || ui_.root->Navigator().CurrentScreen() == ScreenID::GAME; }),
       Do("the stored match continued",
          [this] {
            // When the game screen came up without the question there is nothing to answer, and
            // the step adds nothing.
            if (SavedGameAsked()) Then({TapPopup(true)});
          }),
       Until("the match at rest on the table", [this] { return MatchAtRest(); })});
}

// Which button to press is decided now, from what is shown at the call, and not when the step
// runs. If nothing suits, the list stays empty and the job ends as SAME_MATCH without a press.
void ScreenTrips::PressTool(Kind tool) {
  std::vector<Step> steps;
  const auto toolButton = [this, &steps](const char* name) {
    engine::GameObject* button = Find(ScreenObject(ScreenID::GAME), name);
    if (button && button->ActiveInHierarchy()) {
      steps.push_back(Tap(ScreenID::GAME, name));
    } else {
      // The auto-complete button stands in the tools' place once its offer was declined.
      engine::Log::Info("autoplay: screens: no ", name, " to press");
    }
  };
  switch (tool) {
    case Kind::TIP: toolButton("TipButton"); break;
    case Kind::MAGIC_WAND: toolButton("MagicWandButton"); break;
    case Kind::UNDO: toolButton("UndoButton"); break;
    case Kind::AUTO_COMPLETE: {
      // Holding the popup here keeps it alive for the cast below; with no popup the cast gives
      // null and the button is tried next.
      const auto popup = ui_.root->Popups().GetCurrentPopup();
      engine::GameObject* button = Find(ScreenObject(ScreenID::GAME), "AutoCompleteButton");
      if (PopupShown() && dynamic_cast<klondike::AutoCompletePopup*>(popup.get())) {
        steps.push_back(TapPopup(true));
      } else if (button && button->ActiveInHierarchy()) {
        steps.push_back(Tap(ScreenID::GAME, "AutoCompleteButton"));
      } else {
        // Offered by neither the popup nor the button: what the button would have done.
        steps.push_back(Do("auto-complete without a button", [this] {
          engine::Log::Warning("autoplay: auto-complete is possible, and neither its offer nor its button is shown");
          if (auto* events = ScreenObject(ScreenID::GAME).GetComponent<klondike::GameScreenEvents>()) {
            events->OnAutoCompleteButtonClick();
          }
        }));
      }
      break;
    }
    // Other kinds of action have no tool button, so they run an empty job.
    default: break;
  }
  Run(Outcome::SAME_MATCH, std::move(steps));
}

void ScreenTrips::AnswerPopup(bool declineAutoComplete) {
  std::vector<Step> steps;
  const auto popup = ui_.root->Popups().GetCurrentPopup();
  // The conditional yields a string of its own, which the reference keeps alive to the end of the
  // function.
  const std::string& layout = popup ? popup->Layout().Name() : std::string();
  if (dynamic_cast<klondike::AutoCompletePopup*>(popup.get())) {
    // Declining means the popup's negative button, accepting its positive one.
    steps.push_back(TapPopup(!declineAutoComplete));
  } else if (dynamic_cast<klondike::LostTablePopup*>(popup.get()) && layout == klondike::PopupLayoutBuilder::YES_NO_LAYOUT) {
    // The offer to undo back to a table that can still be won: taken or not.
    steps.push_back(TapPopup(!random_ || random_->Range(0, 2) == 0));
  } else if (layout == klondike::PopupLayoutBuilder::OK_LAYOUT) {
    // A notice with a single button is answered through the positive one. A lost table popup
    // without the yes and no layout comes here too when it has this layout.
    steps.push_back(TapPopup(true));
  } else {
    // Popups with any other layout are left through the back key, which needs no knowledge of
    // their buttons.
    steps.push_back(Back());
  }
  steps.push_back(Until("the popup answered", [this] { return !PopupShown(); }));
  Run(Outcome::SAME_MATCH, std::move(steps));
}

// One chance in sixteen, as only a draw of 0 out of 0 to 15 counts. A call with a seed uses up a
// draw, so asking more or less often changes the trips that follow from the same seed.
bool ScreenTrips::TripDue() { return random_ && random_->Range(0, TRIP_ONE_IN) == 0; }

void ScreenTrips::TakeTrip() { TakeTrip(ChooseTrip()); }

// The random choices are all drawn here while the list is built, whereas the state of the screens
// is read later as the steps run. The order of the draws is thus fixed by the seed and the order
// of calls, not by the timing of the interface.
void ScreenTrips::TakeTrip(Trip trip) {
  // Counted before the job runs, so a trip that fails is included.
  ++tripsTaken_;
  engine::Log::Info("autoplay: screen trip ", tripsTaken_, ": ", TripName(trip));
  std::vector<Step> steps;
  const auto append = [&steps](std::vector<Step> more) {
    for (Step& step : more) steps.push_back(std::move(step));
  };
  Outcome outcome = Outcome::SAME_MATCH;
  switch (trip) {
    case Trip::MENU:
      append(OpenMenu());
      // Now and then a match action asked for and thought better of.
      if (random_->Range(0, 3) == 0) {
        // Either question will do, because the next step answers no and the match goes on.
        steps.push_back(Tap(ScreenID::CONFIG, random_->Range(0, 2) == 0 ? "RestartButton" : "NewGameButton"));
        steps.push_back(TapPopup(false));
        // CloseMenu may press the back key, and with the question still up that key would meet the
        // question instead of the menu.
        steps.push_back(Until("the question gone", [this] { return !PopupShown(); }));
      }
      append(CloseMenu(true));
      break;
    case Trip::SETTINGS:
      append(OpenMenu());
      // One to three changes, since the upper bound of Range is not drawn.
      append(ChangeSettings(random_->Range(1, 4), true));
      append(CloseMenu(true));
      break;
    case Trip::LEAVE_AND_CONTINUE:
    case Trip::LEAVE_FOR_A_NEW_MATCH: {
      const bool continueIt = trip == Trip::LEAVE_AND_CONTINUE;
      append(Leave());
      append(OnTheMainScreen());
      append(ComeBack(continueIt));
      // A continued match keeps its deal, so it does not count against the cap on fresh deals
      // below.
      outcome = continueIt ? Outcome::RESUMED : Outcome::NEW_DEAL;
      break;
    }
    case Trip::RESTART:
    case Trip::NEW_MATCH:
      append(OpenMenu());
      steps.push_back(Tap(ScreenID::CONFIG, trip == Trip::RESTART ? "RestartButton" : "NewGameButton"));
      steps.push_back(TapPopup(true));
      // MatchAtRest also requires a closed menu, but a separate step lets the failure text tell a
      // menu that stayed open from a table that never came to rest.
      steps.push_back(Until("the menu closed", [this] { return !ConfigOpen(); }));
      steps.push_back(Until("the match at rest on the table", [this] { return MatchAtRest(); }));
      outcome = trip == Trip::RESTART ? Outcome::RESTARTED : Outcome::NEW_DEAL;
      break;
  }
  // Charged when the job is started, so a restart or new deal that gets stuck still uses up one of
  // the allowed number.
  if (outcome == Outcome::RESTARTED || outcome == Outcome::NEW_DEAL) ++freshDeals_;
  Run(outcome, std::move(steps));
}

ScreenTrips::Trip ScreenTrips::ChooseTrip() {
  // Weighed so that most trips keep the match; the ones that throw it away are capped.
  static constexpr std::array<std::pair<Trip, int>, 6> kWeights{{{Trip::MENU, 3},
                                                                 {Trip::SETTINGS, 4},
                                                                 {Trip::LEAVE_AND_CONTINUE, 3},
                                                                 {Trip::LEAVE_FOR_A_NEW_MATCH, 1},
                                                                 {Trip::RESTART, 1},
                                                                 {Trip::NEW_MATCH, 1}}};
  // At the cap the three trips that discard the match drop out of both loops. The weights then add
  // up to 10 instead of 13.
  const bool freshAllowed = freshDeals_ < MAX_FRESH_DEALS;
  int total = 0;
  for (const auto& [trip, weight] : kWeights) {
    const bool fresh = trip == Trip::LEAVE_FOR_A_NEW_MATCH || trip == Trip::RESTART || trip == Trip::NEW_MATCH;
    if (freshAllowed || !fresh) total += weight;
  }
  // The pick is walked down the weights: with all trips allowed, 8 becomes 5 after the menu and 1
  // after the settings, which is below 3, so the match is left and continued.
  int pick = random_->Range(0, total);
  for (const auto& [trip, weight] : kWeights) {
    const bool fresh = trip == Trip::LEAVE_FOR_A_NEW_MATCH || trip == Trip::RESTART || trip == Trip::NEW_MATCH;
    // This filter must match the one used for the total; otherwise the pick could run past the end
    // of the list or leave some trips out of reach.
    if (!freshAllowed && fresh) continue;
    if (pick < weight) return trip;
    pick -= weight;
  }
  // A pick below the total has returned from the loop already; this gives the function a value on
  // its last path.
  return Trip::MENU;
}

std::vector<ScreenTrips::Step> ScreenTrips::OpenMenu() const {
  return {Tap(ScreenID::GAME, "MenuButton"), Until("the menu open", [this] { return ConfigOpen(); })};
}

std::vector<ScreenTrips::Step> ScreenTrips::CloseMenu(bool overTheMatch) {
  std::vector<Step> steps;
  // Its close button, or the back key.
  steps.push_back(random_->Range(0, 2) == 0 ? Tap(ScreenID::CONFIG, "CloseButton") : Back());
  // Needed before further steps, because while the menu is open RunSteps does not clear popups out
  // of the way of a tap.
  steps.push_back(Until("the menu closed", [this] { return !ConfigOpen(); }));
  if (overTheMatch) steps.push_back(Until("the match at rest on the table", [this] { return MatchAtRest(); }));
  return steps;
}

std::vector<ScreenTrips::Step> ScreenTrips::ChangeSettings(int changes, bool themesShown) {
  std::vector<Step> steps;
  for (int i = 0; i < changes; ++i) {
    // With themes the draw covers 0 to 5, where 0 to 4 are the switches and 5 stands for a theme;
    // without them it stops at 4.
    const int pick = random_->Range(0, static_cast<int>(kSwitches.size()) + (themesShown ? 1 : 0));
    if (pick < static_cast<int>(kSwitches.size())) {
      const Switch change = kSwitches[static_cast<std::size_t>(pick)];
      // The value is shared by the step that reads and the step that checks. It is read just
      // before the press because an earlier change in the same list may have flipped the same
      // switch.
      auto before = std::make_shared<bool>(false);
      steps.push_back(Do("the switch read", [change, before] {
        *before = klondike::ConfigurationPreferences().GetConfiguration().*change.field;
      }));
      steps.push_back(Tap(ScreenID::CONFIG, change.name));
      // The press passes when the stored flag differs from the value before, and the toggle on
      // screen shows the stored value. A press that was swallowed leaves the flag as it was and
      // fails here.
      steps.push_back(Do("the switch checked", [this, change, before] {
        const klondike::Configuration stored = klondike::ConfigurationPreferences().GetConfiguration();
        engine::GameObject* object = Find(ScreenObject(ScreenID::CONFIG), change.name);
        const auto* toggle = object ? object->GetComponent<klondike::CustomToggle>() : nullptr;
        if (stored.*change.field == *before || !toggle || toggle->IsEnabled() != stored.*change.field) {
          Fail(Outcome::BROKEN, std::string(change.name) + " pressed, and the stored setting did not follow it");
          return;
        }
        // Whichever switch was pressed, the two settings the table plays by are compared with the
        // stored record, so a change that reached storage but not the table is noticed.
        const klondike::ITableSettings& table = *table_.services.tableSettings;
        if (table.MoveByTouching() != stored.MoveByTouching || table.RightHandedMode() != stored.RightHandedMode) {
          Fail(Outcome::BROKEN, std::string(change.name) + " pressed, and the table does not play as stored");
        }
      }));
    } else {
      // The index is 0, 1 or 2, so the bound has to follow the length of kThemeTabs.
      const ThemeTab theme = kThemeTabs[static_cast<std::size_t>(random_->Range(0, 3))];
      const int option = random_->Range(0, theme.options);
      steps.push_back(Tap(ScreenID::CONFIG, theme.tab));
      steps.push_back(Tap(ScreenID::CONFIG, theme.option + std::to_string(option)));
      // Only the final value counts: choosing the option that was already in use passes as well.
      steps.push_back(Do("the theme checked", [this, theme, option] {
        const klondike::Configuration stored = klondike::ConfigurationPreferences().GetConfiguration();
        const std::string tab = theme.tab;
        // A tab that is neither of the first two is read as the card back, so a new tab needs a
        // branch of its own here.
        const int kept = tab == "TableBackgroundTab" ? static_cast<int>(stored.BackgroundType)
                         : tab == "CardFaceTab"      ? static_cast<int>(stored.CardFaceType)
                                                     : static_cast<int>(stored.CardBackType);
        if (kept != option) {
          Fail(Outcome::BROKEN, std::string(theme.option) + std::to_string(option) + " chosen, and " +
                                    std::to_string(kept) + " is stored");
        }
      }));
    }
  }
  return steps;
}

std::vector<ScreenTrips::Step> ScreenTrips::Leave() {
  std::vector<Step> steps;
  // Half of the time by the back key, half through the menu's exit button. Both ways lead to the
  // same question and share the steps after it.
  if (random_->Range(0, 2) == 0) {
    // Pressed again, as a player would, when the question does not come (the gate took the press).
    for (int press = 0; press < kBackPresses; ++press) {
      // All attempts are queued in advance, and each looks at the popup when its turn comes. Once
      // the question is up the remaining ones do nothing, as another back key would be taken by
      // the question itself.
      steps.push_back(Do("the back key, unless the question is up", [this] {
        if (!LeaveAsked()) Then({Back(), WaitAMoment("the question to leave", [this] { return LeaveAsked(); })});
      }));
    }
  } else {
    for (Step& step : OpenMenu()) steps.push_back(std::move(step));
    steps.push_back(Tap(ScreenID::CONFIG, "ExitButton"));
  }
  // The short waits above never fail the job; this one does, if the question has still not come.
  steps.push_back(Until("the question to leave", [this] { return LeaveAsked(); }));
  steps.push_back(TapPopup(true));
  steps.push_back(Until("the main screen", [this] { return OnMainScreen(); }));
  return steps;
}

// What a player may change before coming back: the draw mode, Vegas, a setting.
std::vector<ScreenTrips::Step> ScreenTrips::OnTheMainScreen() {
  std::vector<Step> steps;
  // Cleared so that choices of an earlier trip are not checked against this one. They are filled
  // in when the steps run, and stay empty if the main screen is left as it is.
  chosenDrawCount_.reset();
  chosenVegas_.reset();
  steps.push_back(Do("a popup over the main screen closed", [this] {
    if (PopupShown()) Then({Back(), Until("the popup gone", [this] { return !PopupShown(); })});
  }));
  if (random_->Range(0, 2) == 0) {
    steps.push_back(Do("the other draw mode chosen", [this] {
      // Read when the step runs, so the tap goes to the button of the mode not in use: stored
      // THREE gives 1 and DrawOneButton, otherwise 3 and DrawThreeButton.
      const bool three = klondike::Preferences::GetSavedDrawMode() == klondike::DrawMode::THREE;
      chosenDrawCount_ = three ? 1 : 3;
      Then({Tap(ScreenID::MAIN, three ? "DrawOneButton" : "DrawThreeButton")});
    }));
  }
  if (random_->Range(0, 2) == 0) {
    steps.push_back(Do("Vegas switched", [this] {
      // The expected value has to be noted before the tap, which changes the stored one.
      chosenVegas_ = !klondike::Preferences::IsVegasModeEnabled();
      Then({Tap(ScreenID::MAIN, "VegasToggle")});
    }));
  }
  if (random_->Range(0, 3) == 0) {
    steps.push_back(Tap(ScreenID::MAIN, "ConfigButton"));
    steps.push_back(Until("the settings open", [this] { return ConfigOpen(); }));
    // Over the main screen the settings show no themes.
    for (Step& step : ChangeSettings(1, false)) steps.push_back(std::move(step));
    for (Step& step : CloseMenu(false)) steps.push_back(std::move(step));
  }
  // The taps were put in front of the queue by their own steps, so they are done by the time this
  // runs. A choice that was not made is not checked.
  steps.push_back(Do("the main screen's choices checked", [this] {
    if (chosenDrawCount_ && static_cast<int>(klondike::Preferences::GetSavedDrawMode()) != *chosenDrawCount_) {
      Fail(Outcome::BROKEN, "the draw mode chosen on the main screen is not stored");
    } else if (chosenVegas_ && klondike::Preferences::IsVegasModeEnabled() != *chosenVegas_) {
      Fail(Outcome::BROKEN, "the Vegas switch of the main screen is not stored");
    }
  }));
  return steps;
}

std::vector<ScreenTrips::Step> ScreenTrips::ComeBack(bool continueTheMatch) {
  std::vector<Step> steps;
  steps.push_back(Tap(ScreenID::MAIN, "PlayButton"));
  // Unlike GoToTable, which accepts the game screen without a question, a match just left has to
  // be offered here; if it is not, the job ends as STUCK.
  steps.push_back(Until("the stored match offered", [this] { return SavedGameAsked(); }));
  steps.push_back(TapPopup(continueTheMatch));
  steps.push_back(Until("the match at rest on the table", [this] { return MatchAtRest(); }));
  // A continued match was dealt before the choices on the main screen, so they are compared for a
  // new deal only.
  if (!continueTheMatch) steps.push_back(Do("the new match's draw mode and Vegas checked", [this] { CheckNewDealSettings(); }));
  return steps;
}

void ScreenTrips::CheckNewDealSettings() {
  // The draw count comes from the settings the table itself uses, while OnTheMainScreen has
  // checked the stored preference. Agreement there does not yet show that the new match follows
  // it.
  const int drawCount = static_cast<int>(table_.services.tableSettings->GetSavedDrawMode());
  if (chosenDrawCount_ && drawCount != *chosenDrawCount_) {
    Fail(Outcome::BROKEN, "the new match draws " + std::to_string(drawCount) + ", not the " +
                              std::to_string(*chosenDrawCount_) + " chosen on the main screen");
  } else if (chosenVegas_ && klondike::Preferences::IsVegasModeEnabled() != *chosenVegas_) {
    Fail(Outcome::BROKEN, "the new match does not keep the Vegas switch of the main screen");
  }
}

// ============================================================================
// the steps
// ============================================================================

ScreenTrips::Step ScreenTrips::Tap(ScreenID screen, std::string name) const {
  // The name is copied into the description first, because the next statement moves it into the
  // lambda.
  Step step{.kind = Step::Kind::TAP, .what = name};
  // The control is looked up anew at each call, so one that appears later is found and no pointer
  // is kept from the time the list was built. A missing control gives null, which Settled takes as
  // not ready.
  step.target = [this, screen, name = std::move(name)]() -> engine::GameObject* {
    return Find(ScreenObject(screen), name);
  };
  return step;
}

ScreenTrips::Step ScreenTrips::TapPopup(bool positive) const {
  const char* button = positive ? klondike::PopupLayoutBuilder::POSITIVE_BUTTON : klondike::PopupLayoutBuilder::NEGATIVE_BUTTON;
  // The onPopup mark keeps RunSteps from treating this very popup as an obstacle and closing it
  // with the back key.
  Step step{.kind = Step::Kind::TAP, .what = std::string("the popup's ") + (positive ? "yes" : "no"), .onPopup = true};
  step.target = [this, button]() -> engine::GameObject* {
    const auto popup = ui_.root->Popups().GetCurrentPopup();
    // Null until the popup is visible, so the press waits for it to appear.
    if (!popup || !popup->IsVisible()) return nullptr;
    return Find(popup->Layout(), button);
  };
  return step;
}

ScreenTrips::Step ScreenTrips::Back() { return {.kind = Step::Kind::BACK, .what = "the back key"}; }

ScreenTrips::Step ScreenTrips::Until(std::string what, std::function<bool()> condition) {
  return {.kind = Step::Kind::UNTIL, .what = std::move(what), .condition = std::move(condition)};
}

ScreenTrips::Step ScreenTrips::WaitAMoment(std::string what, std::function<bool()> condition) const {
  // A negative value means the wait has not begun. The steps are built well ahead, so the deadline
  // is set at the first poll: begun at 20.0, it ends at 21.5. Being shared, it survives a copy of
  // the condition.
  auto until = std::make_shared<float>(-1.0f);
  Step step{.kind = Step::Kind::UNTIL, .what = std::move(what)};
  step.condition = [this, until, condition = std::move(condition)] {
    const float now = GetScene().GetTime().UnscaledTime();
    if (*until < 0.0f) *until = now + kMomentSeconds;
    // At the deadline this returns true as if the condition held, so RunSteps carries on instead
    // of failing the job.
    return condition() || now >= *until;
  };
  return step;
}

ScreenTrips::Step ScreenTrips::Do(std::string what, std::function<void()> action) {
  return {.kind = Step::Kind::DO, .what = std::move(what), .action = std::move(action)};
}

void ScreenTrips::Then(std::vector<Step> steps) {
  // Pushing to the front from last to first keeps the order: A and B put before C go in as B, then
  // A, and run as A, B, C.
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) steps_.push_front(std::move(*it));
}

void ScreenTrips::Run(Outcome outcome, std::vector<Step> steps) {
  // Replaces whatever is queued instead of adding to it, so a job should be started only while
  // Busy() is false.
  steps_.assign(std::make_move_iterator(steps.begin()), std::make_move_iterator(steps.end()));
  outcome_ = outcome;
  problem_.clear();
  // Set before the routine starts: a routine that ran to its end at once would clear it, and
  // setting it afterwards would leave the job busy for good.
  busy_ = true;
  StartRoutine(RunSteps());
}

void ScreenTrips::Fail(Outcome outcome, std::string problem) {
  // The first failure is kept, since later ones may only follow from it.
  if (outcome_ == Outcome::STUCK || outcome_ == Outcome::BROKEN) return;
  outcome_ = outcome;
  problem_ = std::move(problem);
  // With the queue empty RunSteps ends after the current step. That step lives in step_, outside
  // the queue, so an action may call this while it is running.
  steps_.clear();
}

bool ScreenTrips::TooLong() const {
  // Both clocks have to run out. If 70 seconds of scene time go by in 10 real seconds, or the
  // other way round, the step is not yet given up.
  return GetScene().GetTime().UnscaledTime() - stepStartedAt_ > STUCK_SECONDS &&
         Clock::now() - stepStartedOnTheWall_ > std::chrono::duration<float>(STUCK_SECONDS);
}

// Timed by the clock from the settings when one is given, so that presses are spaced on the same
// clock as the gate, unlike the wall clock in TooLong.
bool ScreenTrips::GateOpen() const { return Now() - lastPress_ >= kPressInterval; }

// The routine keeps no locals across its waits: the step under way is a member.
engine::Routine ScreenTrips::RunSteps() {
  while (!steps_.empty()) {
    // Moved out of the queue before it runs, so that Then and Fail may change the queue without
    // touching the step under way.
    step_ = std::move(steps_.front());
    steps_.pop_front();
    // The limit applies to one step at a time, and a step that was put back starts again with its
    // full time.
    stepStartedAt_ = GetScene().GetTime().UnscaledTime();
    stepStartedOnTheWall_ = Clock::now();
    if (step_.kind == Step::Kind::DO) {
      step_.action();
    } else if (step_.kind == Step::Kind::UNTIL) {
      co_await engine::WaitUntil{[this] { return step_.condition() || TooLong(); }};
      // The condition is asked once more, because the wait also ends when the time is up.
      if (!step_.condition()) Fail(Outcome::STUCK, "waited in vain for " + step_.what);
    } else if (step_.kind == Step::Kind::BACK) {
      co_await engine::WaitUntil{[this] { return GateOpen(); }};
      lastPress_ = Now();
      engine::Log::Info("autoplay: screens: ", step_.what);
      // Key down and key up go into separate frames, so the key is seen held for a frame; the
      // frame after the release lets the interface react before the next step.
      engine::Input::QueueKey(engine::Key::Escape, true);
      co_await engine::NextFrame{};
      engine::Input::QueueKey(engine::Key::Escape, false);
      co_await engine::NextFrame{};
    } else if (!step_.onPopup && PopupShown() && !ConfigOpen()) {
      // A popup in the way, over the main or the game screen: the back key closes it, then the press again.
      steps_.push_front(std::move(step_));
      // The tap went back first, so the order is now back key, wait, tap. With the settings open
      // this branch is not taken, as a popup there may be a question the menu raised.
      Then({Back(), Until("the popup gone", [this] { return !PopupShown(); })});
    } else {
      // Makes Settled start its timing afresh. Otherwise time gathered for the same control in an
      // earlier step would let it be pressed at once.
      waitedFor_ = nullptr;
      co_await engine::WaitUntil{[this] {
        // Settled has to be called first, because it updates stillFor_, which the later part of
        // this test reads.
        return Settled(step_.target()) || TooLong() || stillFor_ < -kHiddenBeforeScrolling ||
               (!step_.onPopup && PopupShown() && !ConfigOpen());
      }};
      if (!step_.onPopup && PopupShown() && !ConfigOpen()) {
        // The step goes back to the queue, and on the next round the branch above closes the popup
        // that came up during the wait.
        steps_.push_front(std::move(step_));
        continue;
      }
      while (stillFor_ < -kHiddenBeforeScrolling && !TooLong()) {
        // Hidden in the settings' scrolling list: the list is dragged towards it.
        scrollFrom_ = glm::vec2(-1.0f);
        engine::GameObject* list = Find(ScreenObject(ScreenID::CONFIG), "List");
        engine::GameObject* target = step_.target();
        if (list && target) {
          // The drag starts at the middle of the list and goes against the target's offset, by at
          // most 0.3 of the screen's height. On a screen 1000 high, with the list at 500 and the
          // target at 100, it runs from 500 up to 800; a longer way takes several drags.
          scrollFrom_ = CentreOf(*list);
          const float towards = CentreOf(*target).y;
          const float reach = std::min(0.3f * static_cast<float>(engine::Screen::Height()), std::abs(scrollFrom_.y - towards));
          scrollTo_ = scrollFrom_ + glm::vec2(0.0f, towards < scrollFrom_.y ? reach : -reach);
        }
        // Without a list or target to measure there is nothing to drag, and the check below the
        // loop ends the job.
        if (scrollFrom_.x < 0.0f) break;
        engine::Input::QueuePointer(engine::PointerAction::Down, kMouse, scrollFrom_);
        co_await engine::NextFrame{};
        for (scrollFrame_ = 1; scrollFrame_ <= kScrollFrames; ++scrollFrame_) {
          engine::Input::QueuePointer(engine::PointerAction::Move, kMouse,
                                      scrollFrom_ + (scrollTo_ - scrollFrom_) * (static_cast<float>(scrollFrame_) / kScrollFrames));
          co_await engine::NextFrame{};
        }
        engine::Input::QueuePointer(engine::PointerAction::Up, kMouse, scrollTo_);
        co_await engine::NextFrame{};
        // The hidden time gathered before the drag would still be under the limit and set off
        // another drag at once, so the timing starts over.
        waitedFor_ = nullptr;
        co_await engine::WaitUntil{[this] { return Settled(step_.target()) || TooLong() || stillFor_ < -kHiddenBeforeScrolling; }};
      }
      // A control that settled has at least this much time on the counter. Running out of time or
      // leaving the loop early falls short of it.
      if (stillFor_ < SETTLE_SECONDS) {
        Fail(Outcome::STUCK, "never could press " + step_.what);
        continue;
      }
      co_await engine::WaitUntil{[this] { return GateOpen(); }};
      engine::GameObject* target = step_.target();
      // Waiting for the gate may have taken several frames, so the control is looked up, checked
      // and aimed at again just before the press.
      const std::optional<glm::vec2> point = target && Settled(target) ? PressPoint(*target) : std::nullopt;
      if (!point) {
        // It moved or went while the gate's interval passed: it is waited for again.
        steps_.push_front(std::move(step_));
        continue;
      }
      // The interval to the next press counts from the pointer going down. The drags above neither
      // wait for the gate nor set this.
      lastPress_ = Now();
      pressAt_ = *point;
      engine::Log::Info("autoplay: screens: ", step_.what);
      engine::Input::QueuePointer(engine::PointerAction::Down, kMouse, pressAt_);
      co_await engine::NextFrame{};
      // Released at the point where it went down, even if the control has moved in between.
      engine::Input::QueuePointer(engine::PointerAction::Up, kMouse, pressAt_);
      co_await engine::NextFrame{};
    }
  }
  // Reached after a failure as well, so whoever polls Busy() can then read the outcome.
  busy_ = false;
}

// Meant to be polled once a frame, as a call adds that frame's time. The sign of stillFor_ carries
// the state: above zero the control has stood still and reachable, below zero still but covered in
// the settings list, and zero means neither.
bool ScreenTrips::Settled(engine::GameObject* target) {
  const float delta = GetScene().GetTime().UnscaledDeltaTime();
  if (target != waitedFor_) {
    waitedFor_ = target;
    stillFor_ = 0.0f;
    // No control has its middle here, so the first look counts as a move and records the real
    // place. At 0.125 seconds a frame the fourth call reaches 0.375 and returns true.
    waitedAt_ = glm::vec2(-1.0f);
  }
  // Null has to be ruled out before the centre is taken. A control that is switched off loses the
  // time it had gathered.
  if (!target || !target->ActiveInHierarchy()) {
    stillFor_ = 0.0f;
    return false;
  }
  const glm::vec2 centre = CentreOf(*target);
  if (!PressPoint(*target)) {
    // Still, but something else lies over it: time it as hidden (below zero), for a scroll.
    const bool still = glm::all(glm::lessThan(glm::abs(centre - waitedAt_), glm::vec2(0.5f)));
    waitedAt_ = centre;
    // Only controls inside the settings list can be uncovered by scrolling. Elsewhere the time
    // stays at zero, and the step waits until the cover goes or the time is up.
    const bool inList = ConfigOpen() && Find(ScreenObject(ScreenID::CONFIG), "List") &&
                        target->GetTransform().IsChildOf(Find(ScreenObject(ScreenID::CONFIG), "List")->GetTransform());
    // Reachable time is dropped before counting down: 0.2 with a frame of 0.1 becomes -0.1, not
    // 0.1.
    stillFor_ = still && inList ? std::min(stillFor_, 0.0f) - delta : 0.0f;
    return false;
  }
  // Shifts of up to half a unit on either axis are taken as standing still, so tiny layout changes
  // do not restart the count.
  if (glm::any(glm::greaterThan(glm::abs(centre - waitedAt_), glm::vec2(0.5f)))) {
    waitedAt_ = centre;
    stillFor_ = 0.0f;
    return false;
  }
  // Time spent hidden is dropped in the same way: from -0.4 a frame of 0.1 leads to 0.1.
  stillFor_ = std::max(stillFor_, 0.0f) + delta;
  return stillFor_ >= SETTLE_SECONDS;
}

// ============================================================================
// where the screens stand
// ============================================================================

engine::GameObject* ScreenTrips::Find(engine::GameObject& under, const std::string& name) const {
  // Searches depth first, starting with the object itself, and returns the first match in child
  // order. Inactive objects are found too, so callers that care must check for that.
  if (under.Name() == name) return &under;
  for (engine::Transform* child : under.GetTransform().Children()) {
    if (engine::GameObject* found = Find(child->Owner(), name)) return found;
  }
  return nullptr;
}

engine::GameObject& ScreenTrips::ScreenObject(ScreenID screen) const { return ui_.root->Screen(screen); }

bool ScreenTrips::PopupShown() const { return ui_.root->Popups().IsPopupVisible(); }

// Judged by the object being active and not by the navigator, as the settings open over both the
// main screen and the match.
bool ScreenTrips::ConfigOpen() const { return ScreenObject(ScreenID::CONFIG).ActiveInHierarchy(); }

bool ScreenTrips::OnMainScreen() const {
  // The game screen must be off as well, so the wait does not end while a change of screens still
  // shows both.
  return ui_.root->Navigator().CurrentScreen() == ScreenID::MAIN && ScreenObject(ScreenID::MAIN).ActiveInHierarchy() &&
         !ScreenObject(ScreenID::GAME).ActiveInHierarchy();
}

bool ScreenTrips::MatchAtRest() const {
  // The table is asked last, once the game screen is current and no menu lies over it.
  return ui_.root->Navigator().CurrentScreen() == ScreenID::GAME && !ConfigOpen() &&
         ScriptedPlayer::TableAtRest(table_);
}

bool ScreenTrips::LeaveAsked() const {
  const auto popup = ui_.root->Popups().GetCurrentPopup();
  // Both parts are needed: the popup has to be visible and of this type. With no current popup the
  // cast gives null and the answer is no.
  return PopupShown() && dynamic_cast<klondike::AbandonGamePopup*>(popup.get());
}

bool ScreenTrips::SavedGameAsked() const {
  const auto popup = ui_.root->Popups().GetCurrentPopup();
  return PopupShown() && dynamic_cast<klondike::SavedGamePopup*>(popup.get());
}

}  // namespace app
