#include "input/InputCheckerSwitches.h"

#include "input/InputChecker.h"

namespace klondike {

void InputCheckerSwitches::EnableUIInput() { InputChecker::EnableUIInput(); }
void InputCheckerSwitches::DisableUIInput() { InputChecker::DisableUIInput(); }
void InputCheckerSwitches::EnableCardInput() { InputChecker::EnableCardInput(); }
void InputCheckerSwitches::DisableCardInput() { InputChecker::DisableCardInput(); }

}  // namespace klondike
