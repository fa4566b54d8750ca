// The match's input switches as the input gates hold them: InputChecker's
// two class-level switches. The game scene hands it to the match handler.
#pragma once

#include "game/IInputSwitches.h"

namespace klondike {

class InputCheckerSwitches : public IInputSwitches {
 public:
  void EnableUIInput() override;
  void DisableUIInput() override;
  void EnableCardInput() override;
  void DisableCardInput() override;
};

}  // namespace klondike
