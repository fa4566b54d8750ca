// Base of the configuration screen's sections (settings, review, help, info,
// version): a header and the section's own object, switched on or off by the
// screen's presets. A component on the section's object, made by the
// configuration screen's builder; ConfigurationScreenViewHandler drives it.
#pragma once

#include "screens/ViewHandler.h"

namespace engine {
class Text;
}

namespace klondike {

class ConfigurationSectionViewHandler : public ViewHandler {
 public:
  explicit ConfigurationSectionViewHandler(engine::Text& headerText) : headerText_(headerText) {}

  void SetEnable(bool enable);
  // Shown only in editions with a store page.
  virtual void DisplaySectionByCurrentFlavor();

 protected:
  engine::Text& headerText_;
};

}  // namespace klondike
