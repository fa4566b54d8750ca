/*
 * Plays a match by itself. Start launches the Play coroutine, which waits for the table to come to
 * rest, asks the planner for an action, performs it, waits for rest again and compares two
 * fingerprints of the movement record to learn whether the action landed. Drags, taps and stock
 * draws become queued pointer events, while the tools go through PressTool to the game handler.
 * With checking on, the live table is also rebuilt as a saved game and compared with the stored
 * one. Play ends through Finish or ReportBrokenTable, which share finished_.
 */
#include "app/match/ScriptedPlayer.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/json/JsonRecord.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/Card.h"
#include "game/Deck.h"
#include "game/GameHandler.h"
#include "game/GameScoreHandler.h"
#include "game/GameTimeController.h"
#include "game/ITableSettings.h"
#include "game/Pile.h"
#include "game/PlayerMovementHandler.h"
#include "game/Solutioner.h"
#include "game/Stock.h"
#include "game/TableSnapshot.h"
#include "game/TableSpots.h"
#include "game/Waste.h"
#include "input/CardInputHandler.h"
#include "input/InputChecker.h"
#include "persistence/JsonHelper.h"
#include "persistence/PlayerMovementData.h"
#include "persistence/Preferences.h"
#include "persistence/SavedGame.h"
#include "persistence/TimeUtils.h"

namespace app {

namespace {

using klondike::AutoplayAction;
using klondike::InputChecker;
using Kind = AutoplayAction::Kind;

constexpr int kMouse = 0;
// A little more than the gates ask, so that no press is refused for being early.
constexpr auto kTouchInterval = InputChecker::MINIMUM_GAME_INPUT_INTERVAL + std::chrono::milliseconds(30);
constexpr auto kToolInterval = InputChecker::MINIMUM_UI_INPUT_INTERVAL + std::chrono::milliseconds(30);
// Real pause between seeing the foundations complete and reporting the win; unlike the thinking
// pause it is not divided by the speed.
constexpr float kAfterTheEndSeconds = 1.5f;

// Words for the log only. There is no default case, so a compiler can point out a kind added
// later; "?" answers a value outside the enum.
const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::MOVE: return "drag";
    case Kind::TAP: return "tap";
    case Kind::DRAW: return "stock";
    case Kind::TIP: return "tip";
    case Kind::MAGIC_WAND: return "magic wand";
    case Kind::UNDO: return "undo";
    case Kind::AUTO_COMPLETE: return "auto-complete";
    case Kind::GIVE_UP: return "give up";
    case Kind::WAIT: return "wait";
  }
  return "?";
}

}  // namespace

void ScriptedPlayer::Start() {
  // An engaged random_ is also the switch for random tools, so it is seeded before the routine
  // that consults it through Choose.
  if (settings_.randomToolsSeed) random_.emplace(*settings_.randomToolsSeed);
  StartRoutine(Play());
}

// Asks the planner, then sometimes swaps its answer for a random tool. GIVE_UP and WAIT return
// before any random draw, so however many frames Play spends polling a WAIT, the seeded sequence
// does not advance.
AutoplayAction ScriptedPlayer::Choose() {
  AutoplayAction action = planner_.Next();
  if (!random_ || action.kind == Kind::GIVE_UP || action.kind == Kind::WAIT) return action;
  // Range leaves out its upper bound, as the index into the three tools below requires, so an
  // offered auto-complete is declined on one value in three. One that is not declined still faces
  // the one in RANDOM_TOOL_ONE_IN chance that other actions face. With even draws it is replaced
  // 1/3 + 2/3 * 1/8 = 5/12 of the time.
  const bool declineAutoComplete = action.kind == Kind::AUTO_COMPLETE && random_->Range(0, 3) == 0;
  if (!declineAutoComplete && random_->Range(0, RANDOM_TOOL_ONE_IN) != 0) return action;
  static constexpr Kind kTools[] = {Kind::TIP, Kind::UNDO, Kind::MAGIC_WAND};
  // The planner's choice is dropped, and an undo or the wand changes the table under its line.
  planner_.Replan();
  // Carries neither card nor destination; Play sends these kinds to PressTool, which reads only
  // the kind.
  return {.kind = kTools[random_->Range(0, 3)]};
}

engine::Routine ScriptedPlayer::Play() {
  co_await engine::WaitUntil{[this] { return table_.gameHandlerObject->ActiveSelf() && AtRest(); }};
  if (settings_.resumed) {
    LogTable("resumed table");
    std::vector<klondike::PlayerMovementData> movements;
    for (const auto& movement : table_.playerMovementHandler->GetAllMovements()) movements.push_back(movement.ToData());
    engine::Log::Info("autoplay: resumed movements ", klondike::JsonHelper::arrayToJson(movements));
  }
  // Checked before the first action as well, so a problem already there is not blamed on a move.
  // Play must stop when this returns true.
  if (settings_.checkTable && ReportBrokenTable()) co_return;
  // At speed 1 the pause is 0.6 s, at speed 2 it is 0.3 s.
  const float think = static_cast<float>(THINK_SECONDS / settings_.speed);
  for (;;) {
    co_await engine::WaitUntil{[this] { return AtRest(); }};
    // Tested ahead of Choose, so the planner is not asked for an action on a finished table.
    if (table_.tableSpots->AreFoundationsComplete()) {
      co_await engine::WaitForSeconds{kAfterTheEndSeconds};
      Finish(true);
      co_return;
    }
    co_await engine::WaitForSeconds{think};
    AutoplayAction action = Choose();
    while (action.kind == Kind::WAIT) {
      // Gives the game a frame between polls; without it this loop would never hand control back
      // while the planner says WAIT.
      co_await engine::NextFrame{};
      action = Choose();
    }
    if (action.kind == Kind::GIVE_UP) {
      Finish(false);
      co_return;
    }
    // A tap only moves a card by itself while the setting says so.
    if (action.kind == Kind::TAP && !table_.services.tableSettings->MoveByTouching()) {
      // The drag below aims at action.destination, so the target the game would have picked for
      // the tap is worked out here.
      action.kind = Kind::MOVE;
      action.destination = table_.solutioner->FindValidMove(*action.card, klondike::PlayerMovementType::SINGLE_TAP);
    }

    engine::Log::Info("autoplay: ", KindName(action.kind), action.card ? " " + action.card->ToString() : std::string(),
                      action.destination ? " to " + action.destination->Owner().Name() : std::string());
    bool accepted = false;
    // Repeats the same action rather than choosing anew, but the press point is worked out again
    // on each try.
    for (int attempt = 0; attempt < MAX_TRIES && !accepted; ++attempt) {
      co_await engine::WaitUntil{[this] { return AtRest(); }};
      // Taken only once the table rests, so that changes still arriving from an earlier action are
      // not counted as this one's.
      const auto before = Fingerprint();
      switch (action.kind) {
        case Kind::MOVE:
        case Kind::TAP:
        case Kind::DRAW: {
          co_await engine::WaitUntil{[this] { return Now() - lastTouch_ >= kTouchInterval; }};
          glm::vec3 grip;
          if (action.kind == Kind::DRAW) {
            // With no card on the stock the press goes to the stock's own place, so an empty stock
            // can still be pressed.
            const klondike::Stock& stock = *table_.tableSpots->StockSpot;
            const klondike::Card* top = stock.GetTopCard();
            grip = top ? top->GetTransform().Position() : stock.GetTransform().Position();
          } else {
            grip = GripPoint(*action.card);
          }
          const glm::vec2 from = ToScreen(grip);
          // Stamped at the press, not the release, so the time a drag takes counts towards the
          // interval before the next touch.
          lastTouch_ = Now();
          engine::Input::QueuePointer(engine::PointerAction::Down, kMouse, from);
          co_await engine::NextFrame{};
          if (action.kind == Kind::MOVE) {
            // Held past the tap's limit, then carried over the destination.
            co_await engine::WaitForSeconds{klondike::CardInputHandler::TAP_MAX_INTERVAL + 0.05f};
            // Inches times dots per inch gives pixels: at 400 dpi a lift of 0.25 inches would be
            // 100 pixels. The pointer's target is moved by that much, to allow for the dragged
            // card being held off the finger.
            const float lift = engine::Screen::Dpi() * klondike::CardInputHandler::CARD_DRAG_LIFT_INCHES;
            const glm::vec2 to = ToScreen(action.destination->GetAttachingCardPosition()) - glm::vec2(0.0f, lift);
            // One pointer event a frame: 18 steps at speed 1, 6 at speed 3. At speed 10 the
            // division gives 1, and the floor of 4 keeps the drag a path rather than a jump.
            const int steps = std::max(4, static_cast<int>(18.0 / settings_.speed));
            for (int i = 1; i <= steps; ++i) {
              // Counting from 1 makes the last fraction exactly 1, so the path ends on the target.
              const float f = static_cast<float>(i) / static_cast<float>(steps);
              engine::Input::QueuePointer(engine::PointerAction::Move, kMouse, from + (to - from) * f);
              co_await engine::NextFrame{};
            }
            // Once more where it is, so the spot under the card is marked before the release.
            engine::Input::QueuePointer(engine::PointerAction::Move, kMouse, to + glm::vec2(1.0f, 0.0f));
            co_await engine::NextFrame{};
          }
          engine::Input::QueuePointer(engine::PointerAction::Up, kMouse, from);
          co_await engine::NextFrame{};
          break;
        }
        default:
          co_await engine::WaitUntil{[this] { return Now() - lastToolPress_ >= kToolInterval; }};
          PressTool(action);
          co_await engine::NextFrame{};
          break;
      }
      co_await engine::WaitUntil{[this] { return AtRest(); }};
      // Any difference counts, in either direction, so an undo that shortens the list is accepted
      // too.
      accepted = Fingerprint() != before;
      // A random tool with nothing to do (no tip, nothing to undo) is not tried again.
      if (!accepted && random_ && action.kind != Kind::MOVE && action.kind != Kind::TAP && action.kind != Kind::DRAW &&
          action.kind != Kind::AUTO_COMPLETE) {
        accepted = true;
        break;
      }
      if (!accepted) engine::Log::Warning("autoplay: the ", KindName(action.kind), " was refused; again");
    }
    if (!accepted) {
      engine::Log::Error("autoplay: the table keeps refusing an action");
      // Running out of tries is reported as a match not won, the same result as the planner giving
      // up.
      Finish(false);
      co_return;
    }
    const auto [listed, counted] = Fingerprint();
    engine::Log::Info("autoplay: at rest after ", counted, " movements, ", listed, " listed");
    if (settings_.checkTable && ReportBrokenTable()) co_return;
  }
}

// Sets finished_ itself instead of calling Finish, so a broken table is reported through
// onBrokenTable and not also through onMatchOver.
bool ScriptedPlayer::ReportBrokenTable() {
  const std::optional<std::string> problem = FindTableProblem();
  if (!problem) return false;
  engine::Log::Error("autoplay: broken table: ", *problem);
  finished_ = true;
  if (settings_.onBrokenTable) settings_.onBrokenTable(*problem);
  return true;
}

// Meant for a table at rest. The checks run in order and the first problem is returned: whether
// the live table could be restored, whether the last movement can be undone, then whether the
// stored game and movement list equal the live ones.
std::optional<std::string> ScriptedPlayer::FindTableProblem() const {
  const klondike::SavedGame live = Shown();
  if (auto problem = klondike::TableSnapshot::FindRestoreProblem(live, *table_.deck, *table_.tableSpots)) {
    return "the live table would be refused: " + *problem;
  }
  // The undo history belongs to this table: its last movement can be taken back.
  // Not once the piles hold no face-down card: an auto-complete may have run, and
  // its undo leaves a card home where it fits nowhere else, so the movements
  // before it need not match the table any more.
  const klondike::PlayerMovementHandler& history = *table_.playerMovementHandler;
  const klondike::PlayerMovement* last = history.GetLastMovementToUndo();
  if (last && AnyFaceDownOnPiles() && !history.CanPlayBack(*last)) {
    return "the last movement of the undo history, " + engine::ToJson(last->ToData()) + ", cannot be taken back";
  }
  // A won match is forgotten by the store.
  if (table_.tableSpots->AreFoundationsComplete()) return std::nullopt;
  const std::optional<klondike::SavedGame> stored = klondike::Preferences::GetSavedGame();
  if (!stored) return "no saved game is stored";
  // A copy whose clock and wand clicks are levelled with the live values once each has passed its
  // own check, so the equality test judges the remaining fields. A stored time of 65 s against a
  // live 67 s passes; 68 s does not. The messages still print the untouched stored game.
  klondike::SavedGame comparable = *stored;
  // The clock runs on after the last save.
  if (klondike::TimeUtils::StringToTime(stored->TimeElapsed) > klondike::TimeUtils::StringToTime(live.TimeElapsed)) {
    return "the stored time " + stored->TimeElapsed + " is ahead of the clock's " + live.TimeElapsed;
  }
  comparable.TimeElapsed = live.TimeElapsed;
  // A press of the wand with none left counts a click that the next save stores.
  if (stored->MagicWandClicks > live.MagicWandClicks) return "the stored magic wand clicks are ahead of the live ones";
  comparable.MagicWandClicks = live.MagicWandClicks;
  if (!(comparable == live)) return "the stored saved game " + engine::ToJson(*stored) + " is not the live " + engine::ToJson(live);
  std::vector<klondike::PlayerMovementData> movements;
  for (const auto& movement : table_.playerMovementHandler->GetAllMovements()) movements.push_back(movement.ToData());
  // Compared as text, so the order of the movements and each field written to JSON must match.
  const std::string liveList = klondike::JsonHelper::arrayToJson(movements);
  const std::string storedList = klondike::JsonHelper::arrayToJson(klondike::Preferences::GetPlayerMovements());
  if (liveList != storedList) return "the stored movement list " + storedList + " is not the live " + liveList;
  return std::nullopt;
}

// The game screen's buttons: the interface gate first, then what each button does.
void ScriptedPlayer::PressTool(const AutoplayAction& action) {
  klondike::GameHandler& handler = *table_.gameHandler;
  // Stamped before the gate is asked, so a refused press also restarts the wait for the next one.
  lastToolPress_ = Now();
  if (!InputChecker::IsUIInputAvailable() || InputChecker::IsThereCardAnimationPlaying(*table_.deck)) return;
  // Handed to the tip and the wand to call back. Until it runs, the disabled input keeps AtRest
  // false, which is what holds Play back. It captures nothing, so it may outlive this call.
  const auto inputOn = [] {
    InputChecker::EnableUIInput();
    InputChecker::EnableCardInput();
  };
  switch (action.kind) {
    case Kind::TIP:
      InputChecker::DisableUIInput();
      InputChecker::DisableCardInput();
      handler.UseTip(inputOn);
      break;
    case Kind::MAGIC_WAND:
      // Counted before availability is known, so a press with no wand left still raises the live
      // count; FindTableProblem allows for that.
      ++handler.MagicWandClicks;
      if (!handler.IsMagicWandAvailable()) break;
      InputChecker::DisableUIInput();
      InputChecker::DisableCardInput();
      handler.UseMagicWand(inputOn);
      break;
    case Kind::UNDO:
      handler.UseUndo();
      break;
    case Kind::AUTO_COMPLETE:
      handler.StartAutoComplete();
      break;
    default:
      break;
  }
}

// Every condition must hold at once. Play's waits on this have no time limit, so a single flag
// left off stalls the player.
bool ScriptedPlayer::AtRest() const {
  return table_.gameHandlerObject->ActiveSelf() && InputChecker::IsUIInputEnabled() &&
         InputChecker::IsCardInputEnabled() && !InputChecker::IsThereCardAnimationPlaying(*table_.deck) &&
         klondike::Stock::StockEnable() && klondike::Waste::WasteEnable() && !table_.deck->AreThereDettachedCards();
}

// Uses the list's size and the running count together: going from 12 listed and 30 counted to 11
// and 31 is a change, and so is either number moving alone. The movements themselves are not
// compared.
std::pair<std::size_t, int> ScriptedPlayer::Fingerprint() const {
  return {table_.playerMovementHandler->GetAllMovements().size(), table_.gameScoreHandler->GetCurrentMovements()};
}

glm::vec2 ScriptedPlayer::ToScreen(glm::vec3 world) const {
  const glm::vec3 p = engine::Camera::Main()->WorldToScreenPoint(world);
  return {p.x, p.y};
}

glm::vec3 ScriptedPlayer::GripPoint(const klondike::Card& card) const {
  glm::vec3 p = card.GetTransform().Position();
  const klondike::TableSpot* spot = card.GetTableSpot();
  // Half the card's height reaches its upper edge and 0.4 units come back down, into the strip
  // left showing by the cards above. With a height of 3 the grip would sit 1.1 above the centre.
  if (spot && spot->GetTopCard() != &card) p.y += klondike::TableLayout::CARD_HEIGHT * 0.5f - 0.4f;
  return p;
}

// Looks at the piles alone; face-down cards in the stock do not count, and empty piles add
// nothing.
bool ScriptedPlayer::AnyFaceDownOnPiles() const {
  for (const klondike::Pile* pile : table_.tableSpots->Piles) {
    for (const klondike::Card* card : pile->GetAllAttachedCards()) {
      if (!card->IsFacedUp()) return true;
    }
  }
  return false;
}

// Must gather the same values a save stores, since FindTableProblem tests the two for equality.
// The arguments are positional, so their order matters.
klondike::SavedGame ScriptedPlayer::Shown() const {
  const klondike::GameScoreHandler& score = *table_.gameScoreHandler;
  return klondike::SavedGame(
      klondike::TableSnapshot::BuildTableSpotsData(klondike::TableSnapshot::SpotsInSaveOrder(*table_.tableSpots)),
      table_.services.tableSettings->GetSavedDrawMode(), klondike::Preferences::IsVegasModeEnabled(),
      score.GetCurrentScore(), score.GetCurrentMovements(),
      klondike::TimeUtils::TimeInSecondsToString(table_.gameTimeController->CurrentTime()),
      table_.gameHandler->MagicWandClicks, klondike::Deck::GameSeed());
}

void ScriptedPlayer::LogTable(const char* what) const {
  engine::Log::Info("autoplay: ", what, " ", engine::ToJson(Shown()));
}

void ScriptedPlayer::Finish(bool won) {
  if (finished_) return;
  // Set before the callback, so a call to Finish from inside it returns at once and the result is
  // reported a single time.
  finished_ = true;
  engine::Log::Info("autoplay: ", won ? "match won" : "gave up", " after ", planner_.ActionsChosen(), " actions");
  if (settings_.onMatchOver) settings_.onMatchOver(won);
}

}  // namespace app
