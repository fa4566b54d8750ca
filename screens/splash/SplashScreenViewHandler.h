// The splash screen's text: the loading line, in capitals. On the splash
// screen's object, next to its events.
#pragma once

#include "screens/ViewHandler.h"

namespace engine {
class Text;
}

namespace klondike {

class SplashScreenViewHandler : public ViewHandler {
 public:
  explicit SplashScreenViewHandler(engine::Text& textLoading) : textLoading_(textLoading) {}

  void LoadStaticTexts() override;

 private:
  engine::Text& textLoading_;
};

}  // namespace klondike
