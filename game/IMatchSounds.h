// The match handler's sound cues: the opening show's three and the magic
// wand's two. The sound repository implements it (the table's own cues are
// ISoundEffects); the default is silence.
#pragma once

namespace klondike {

class IMatchSounds {
 public:
  virtual ~IMatchSounds() = default;
  virtual void PlayShuffleCards() = 0;
  virtual void PlayDistributeCards() = 0;
  virtual void PlayRevealPilesTopCards() = 0;
  virtual void PlayMagicWandClick() = 0;
  virtual void PlayMagicWandCardReveal() = 0;
};

}  // namespace klondike
