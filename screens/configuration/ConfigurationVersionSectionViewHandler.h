// The version section of the configuration screen over the main screen: the
// application's version text.
#pragma once

#include "screens/configuration/ConfigurationSectionViewHandler.h"

namespace klondike {

class ConfigurationVersionSectionViewHandler : public ConfigurationSectionViewHandler {
 public:
  ConfigurationVersionSectionViewHandler(engine::Text& headerText, engine::Text& versionText)
      : ConfigurationSectionViewHandler(headerText), versionText_(versionText) {}

  void LoadStaticTexts() override;

 private:
  engine::Text& versionText_;
};

}  // namespace klondike
