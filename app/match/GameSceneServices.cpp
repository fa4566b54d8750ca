#include "app/match/GameSceneServices.h"

#include <string_view>

#include "audio/SFXRepository.h"
#include "host/AnalyticsTriggerHandler.h"
#include "host/TriggerName.h"
#include "host/TriggerParams.h"

namespace app {

namespace {

// The match spells the host's vocabulary itself (it lies below the host);
// the build stops if the two ever part.
using klondike::MatchTrigger;
using klondike::TriggerName;
using klondike::TriggerParams;
constexpr bool Same(std::string_view a, std::string_view b) { return a == b; }
static_assert(Same(MatchTrigger::MATCH_START, TriggerName::match_start));
static_assert(Same(MatchTrigger::MATCH_CONTINUE, TriggerName::match_continue));
static_assert(Same(MatchTrigger::MATCH_QUIT, TriggerName::match_quit));
static_assert(Same(MatchTrigger::MATCH_END, TriggerName::match_end));
static_assert(Same(MatchTrigger::ENDGAME_ANIMATION_FINISHED, TriggerName::endgame_animation_finished));
static_assert(Same(MatchTrigger::AUTO_COMPLETE, TriggerName::auto_complete));
static_assert(Same(MatchTrigger::LEAVE_GAME, TriggerName::leave_game));
static_assert(Same(MatchTrigger::GAME_SEED, TriggerParams::game_seed));
static_assert(Same(MatchTrigger::GAME_MODE, TriggerParams::game_mode));
static_assert(Same(MatchTrigger::SCREEN, TriggerParams::screen));
static_assert(Same(MatchTrigger::SPEED_ANIMATION, TriggerParams::speed_animation));
static_assert(Same(MatchTrigger::TAP, TriggerParams::tap));
static_assert(Same(MatchTrigger::RIGHT_MODE, TriggerParams::right_mode));
static_assert(Same(MatchTrigger::SFX_ON, TriggerParams::sfx_on));
static_assert(Same(MatchTrigger::MUSIC_ON, TriggerParams::music_on));
static_assert(Same(MatchTrigger::BACKGROUND_TABLE, TriggerParams::background_table));
static_assert(Same(MatchTrigger::FOREGROUND_CARD, TriggerParams::foreground_card));
static_assert(Same(MatchTrigger::BACKGROUND_CARD, TriggerParams::background_card));
static_assert(Same(MatchTrigger::TIME, TriggerParams::time));
static_assert(Same(MatchTrigger::SCORE, TriggerParams::score));
static_assert(Same(MatchTrigger::HINT, TriggerParams::hint));
static_assert(Same(MatchTrigger::MAGIC_WAND, TriggerParams::magic_wand));
static_assert(Same(MatchTrigger::UNDO, TriggerParams::undo));
static_assert(Same(MatchTrigger::REPLENISH, TriggerParams::replenish));
static_assert(Same(MatchTrigger::MOVEMENTS, TriggerParams::movements));
static_assert(Same(MatchTrigger::MAGIC_WAND_CLICK, TriggerParams::magic_wand_click));

}  // namespace

void RepositorySounds::PlayShuffleCards() { klondike::SFXRepository::PlayShuffleCards(); }
void RepositorySounds::PlayDistributeCards() { klondike::SFXRepository::PlayDistributeCards(); }
void RepositorySounds::PlayRevealPilesTopCards() { klondike::SFXRepository::PlayRevealPilesTopCards(); }
void RepositorySounds::PlayMagicWandClick() { klondike::SFXRepository::PlayMagicWandClick(); }
void RepositorySounds::PlayMagicWandCardReveal() { klondike::SFXRepository::PlayMagicWandCardReveal(); }

void HostTriggers::ExecuteTrigger(const std::string& triggerName,
                                  const std::optional<klondike::TriggerParameterMap>& parameters) {
  klondike::AnalyticsTriggerHandler::ExecuteTrigger(triggerName, parameters);
}

}  // namespace app
