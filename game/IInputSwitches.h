// The two input switches the match turns off while it is busy (the opening
// show, a tool's animation) and on again when the table is ready: interface
// buttons and card touches. The input gates implement it (InputCheckerSwitches);
// the default switches nothing.
#pragma once

namespace klondike {

class IInputSwitches {
 public:
  virtual ~IInputSwitches() = default;
  virtual void EnableUIInput() = 0;
  virtual void DisableUIInput() = 0;
  virtual void EnableCardInput() = 0;
  virtual void DisableCardInput() = 0;
};

}  // namespace klondike
