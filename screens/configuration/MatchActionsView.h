// The bar of match actions that the configuration screen shows over a match:
// leave, restart and new game, each asking the game screen (IMatchActions).
// A component on the bar's own object, made by the configuration screen's
// builder; the screen's view handler shows or hides it.
#pragma once

#include "screens/ViewHandler.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace klondike {

struct MatchActionsParts {
  engine::Text* exitLabel = nullptr;
  engine::Text* restartLabel = nullptr;
  engine::Text* newGameLabel = nullptr;
};

class MatchActionsView : public ViewHandler {
 public:
  explicit MatchActionsView(const MatchActionsParts& parts) : parts_(parts) {}

  void LoadStaticTexts() override;
  void SetVisibility(bool visibility);
  engine::RectTransform* BottomPanel() const { return bottomPanel_; }

 protected:
  void Awake() override;

 private:
  MatchActionsParts parts_;
  engine::RectTransform* bottomPanel_ = nullptr;
};

}  // namespace klondike
