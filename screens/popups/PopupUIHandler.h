// The texts of a popup layout: title, message and the two button labels. A
// component on the layout object; a layout without one of them (the loading
// indicator has only a message) leaves it out. The popups write them.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace klondike {

struct PopupTexts {
  engine::Text* title = nullptr;
  engine::Text* message = nullptr;
  engine::Text* positiveButton = nullptr;
  engine::Text* negativeButton = nullptr;
};

class PopupUIHandler : public engine::Component {
 public:
  explicit PopupUIHandler(PopupTexts texts) : texts_(texts) {}

  void SetTitle(std::string text);
  void SetMessage(std::string text);
  void SetPositiveButtonText(std::string text);
  void SetNegativeButtonText(std::string text);

  const PopupTexts& Texts() const { return texts_; }

 private:
  PopupTexts texts_;
};

}  // namespace klondike
