// Base of the components that fill a screen's texts and display. At its first
// frame it writes its labels from the loaded texts (LoadStaticTexts), so the
// texts are those of the language loaded when the screen first shows. A
// subclass that does more at its first frame overrides Start and calls this one.
#pragma once

#include "engine/core/Component.h"

namespace klondike {

class ViewHandler : public engine::Component {
 public:
  virtual void LoadStaticTexts() {}

 protected:
  void Start() override { LoadStaticTexts(); }
};

}  // namespace klondike
