// The game scene's own implementations of what the match and the table call
// above them, where the real ones are still to come or are plain adapters:
// the logged screens, the score written to the HUD at once (the balloon comes
// later), the match's sound cues from the sound repository, the host's trigger
// handler and the input gates' switches. One component on the scene's
// "GameServices" object, so the scene owns them; the game scene hands them to
// the builder.
#pragma once

#include <optional>
#include <string>

#include "app/match/LoggedScreens.h"
#include "engine/core/Component.h"
#include "game/IGameScoreAnimation.h"
#include "game/IMatchSounds.h"
#include "game/IMatchTriggers.h"
#include "input/InputCheckerSwitches.h"

namespace app {

// The score balloon's stand-in: the HUD shows the new score at once.
class ScoreText : public klondike::IGameScoreAnimation {
 public:
  explicit ScoreText(klondike::IGameScreenView& view) : view_(view) {}
  void StartAnimation(glm::vec3, int, int newScore) override { view_.UpdateScoreText(newScore); }
  void Clear() override {}

 private:
  klondike::IGameScreenView& view_;
};

// The match's cues, played by the sound repository.
class RepositorySounds : public klondike::IMatchSounds {
 public:
  void PlayShuffleCards() override;
  void PlayDistributeCards() override;
  void PlayRevealPilesTopCards() override;
  void PlayMagicWandClick() override;
  void PlayMagicWandCardReveal() override;
};

// The match's triggers to the host, through the one trigger handler.
class HostTriggers : public klondike::IMatchTriggers {
 public:
  void ExecuteTrigger(const std::string& triggerName,
                      const std::optional<klondike::TriggerParameterMap>& parameters) override;
};

class GameSceneServices : public engine::Component {
 public:
  LoggedScreens screens;
  ScoreText scoreText{screens};
  RepositorySounds sounds;
  HostTriggers triggers;
  klondike::InputCheckerSwitches inputSwitches;
};

}  // namespace app
