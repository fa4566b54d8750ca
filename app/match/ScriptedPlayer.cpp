#include "app/match/ScriptedPlayer.h"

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
#include "game/PlayerMovementHandler.h"
#include "game/Solutioner.h"
#include "game/Stock.h"
#include "game/TableSnapshot.h"
#include "game/TableSpots.h"
#include "game/Waste.h"
#include "input/CardInputHandler.h"
#include "input/InputChecker.h"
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
constexpr float kAfterTheEndSeconds = 1.5f;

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
  }
  return "?";
}

}  // namespace

void ScriptedPlayer::Start() { StartRoutine(Play()); }

engine::Routine ScriptedPlayer::Play() {
  co_await engine::WaitUntil{[this] { return table_.gameHandlerObject->ActiveSelf() && AtRest(); }};
  if (settings_.resumed) LogTable("resumed table");
  const float think = static_cast<float>(THINK_SECONDS / settings_.speed);
  for (;;) {
    co_await engine::WaitUntil{[this] { return AtRest(); }};
    if (table_.tableSpots->AreFoundationsComplete()) {
      co_await engine::WaitForSeconds{kAfterTheEndSeconds};
      Finish(true);
      co_return;
    }
    co_await engine::WaitForSeconds{think};
    AutoplayAction action = planner_.Next();
    if (action.kind == Kind::GIVE_UP) {
      Finish(false);
      co_return;
    }
    // A tap only moves a card by itself while the setting says so.
    if (action.kind == Kind::TAP && !table_.services.tableSettings->MoveByTouching()) {
      action.kind = Kind::MOVE;
      action.destination = table_.solutioner->FindValidMove(*action.card, klondike::PlayerMovementType::SINGLE_TAP);
    }

    engine::Log::Info("autoplay: ", KindName(action.kind), action.card ? " " + action.card->ToString() : std::string(),
                      action.destination ? " to " + action.destination->Owner().Name() : std::string());
    bool accepted = false;
    for (int attempt = 0; attempt < MAX_TRIES && !accepted; ++attempt) {
      co_await engine::WaitUntil{[this] { return AtRest(); }};
      const auto before = Fingerprint();
      switch (action.kind) {
        case Kind::MOVE:
        case Kind::TAP:
        case Kind::DRAW: {
          co_await engine::WaitUntil{[this] { return Clock::now() - lastTouch_ >= kTouchInterval; }};
          glm::vec3 grip;
          if (action.kind == Kind::DRAW) {
            const klondike::Stock& stock = *table_.tableSpots->StockSpot;
            const klondike::Card* top = stock.GetTopCard();
            grip = top ? top->GetTransform().Position() : stock.GetTransform().Position();
          } else {
            grip = GripPoint(*action.card);
          }
          const glm::vec2 from = ToScreen(grip);
          lastTouch_ = Clock::now();
          engine::Input::QueuePointer(engine::PointerAction::Down, kMouse, from);
          co_await engine::NextFrame{};
          if (action.kind == Kind::MOVE) {
            // Held past the tap's limit, then carried over the destination.
            co_await engine::WaitForSeconds{klondike::CardInputHandler::TAP_MAX_INTERVAL + 0.05f};
            const float lift = engine::Screen::Dpi() * klondike::CardInputHandler::CARD_DRAG_LIFT_INCHES;
            const glm::vec2 to = ToScreen(action.destination->GetAttachingCardPosition()) - glm::vec2(0.0f, lift);
            const int steps = std::max(4, static_cast<int>(18.0 / settings_.speed));
            for (int i = 1; i <= steps; ++i) {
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
          co_await engine::WaitUntil{[this] { return Clock::now() - lastToolPress_ >= kToolInterval; }};
          PressTool(action);
          co_await engine::NextFrame{};
          break;
      }
      co_await engine::WaitUntil{[this] { return AtRest(); }};
      accepted = Fingerprint() != before;
      if (!accepted) engine::Log::Warning("autoplay: the ", KindName(action.kind), " was refused; again");
    }
    if (!accepted) {
      engine::Log::Error("autoplay: the table keeps refusing an action");
      Finish(false);
      co_return;
    }
  }
}

// The game screen's buttons: the interface gate first, then what each button does.
void ScriptedPlayer::PressTool(const AutoplayAction& action) {
  klondike::GameHandler& handler = *table_.gameHandler;
  lastToolPress_ = Clock::now();
  if (!InputChecker::IsUIInputAvailable() || InputChecker::IsThereCardAnimationPlaying(*table_.deck)) return;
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

bool ScriptedPlayer::AtRest() const {
  return table_.gameHandlerObject->ActiveSelf() && InputChecker::IsUIInputEnabled() &&
         InputChecker::IsCardInputEnabled() && !InputChecker::IsThereCardAnimationPlaying(*table_.deck) &&
         klondike::Stock::StockEnable() && klondike::Waste::WasteEnable() && !table_.deck->AreThereDettachedCards();
}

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
  if (spot && spot->GetTopCard() != &card) p.y += klondike::TableLayout::CARD_HEIGHT * 0.5f - 0.4f;
  return p;
}

void ScriptedPlayer::LogTable(const char* what) const {
  const klondike::GameScoreHandler& score = *table_.gameScoreHandler;
  klondike::SavedGame shown(
      klondike::TableSnapshot::BuildTableSpotsData(klondike::TableSnapshot::SpotsInSaveOrder(*table_.tableSpots)),
      table_.services.tableSettings->GetSavedDrawMode(), klondike::Preferences::IsVegasModeEnabled(), score.GetCurrentScore(), score.GetCurrentMovements(),
      klondike::TimeUtils::TimeInSecondsToString(table_.gameTimeController->CurrentTime()),
      table_.gameHandler->MagicWandClicks, klondike::Deck::GameSeed());
  engine::Log::Info("autoplay: ", what, " ", engine::ToJson(shown));
}

void ScriptedPlayer::Finish(bool won) {
  if (finished_) return;
  finished_ = true;
  engine::Log::Info("autoplay: ", won ? "match won" : "gave up", " after ", planner_.ActionsChosen(), " actions");
  if (settings_.onMatchOver) settings_.onMatchOver(won);
}

}  // namespace app
