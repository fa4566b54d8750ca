// The info section of the configuration screen (restoring purchases, for
// editions that sell them); built hidden and hidden over a match.
#pragma once

#include "screens/configuration/ConfigurationSectionViewHandler.h"

namespace klondike {

class ConfigurationInfoSectionViewHandler : public ConfigurationSectionViewHandler {
 public:
  ConfigurationInfoSectionViewHandler(engine::Text& headerText, engine::Text& restorePurchasesText)
      : ConfigurationSectionViewHandler(headerText), restorePurchasesText_(restorePurchasesText) {}

  void LoadStaticTexts() override;

 private:
  engine::Text& restorePurchasesText_;
};

}  // namespace klondike
