// The review section of the configuration screen over the main screen: "I
// like it" (editions with a store page only) and "send comments".
#pragma once

#include "screens/configuration/ConfigurationSectionViewHandler.h"

namespace engine {
class GameObject;
}

namespace klondike {

class ConfigurationReviewSectionViewHandler : public ConfigurationSectionViewHandler {
 public:
  ConfigurationReviewSectionViewHandler(engine::Text& headerText, engine::GameObject& likeButton,
                                        engine::Text& likeText, engine::Text& sendCommentsText)
      : ConfigurationSectionViewHandler(headerText),
        likeButton_(likeButton),
        likeText_(likeText),
        sendCommentsText_(sendCommentsText) {}

  void LoadStaticTexts() override;
  // The section always; its like entry only in editions with a store page.
  void DisplaySectionByCurrentFlavor() override;

 private:
  engine::GameObject& likeButton_;
  engine::Text& likeText_;
  engine::Text& sendCommentsText_;
};

}  // namespace klondike
