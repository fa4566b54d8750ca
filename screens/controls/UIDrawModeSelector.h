// The main screen's draw one / draw three marker: of the two options' marker
// images exactly the chosen one is switched on, and the choice is reported.
// Its option labels may take a colour for the chosen and one for the other.
// Built by the main screen's builder; the main screen's view handler drives it.
#pragma once

#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "persistence/DrawMode.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace klondike {

class UIDrawModeSelector : public engine::Component {
 public:
  UIDrawModeSelector(engine::Image& drawOneSelector, engine::Image& drawThreeSelector);

  // Marks draw one exactly for ONE, otherwise draw three, then reports.
  void SelectDrawMode(DrawMode drawMode);
  // The number as a DrawMode: any value but 1 marks draw three.
  void SelectDrawMode(int drawMode);
  void SetUpdateListener(std::function<void(DrawMode)> action) { updateListener_ = std::move(action); }

  void SetLabels(engine::Text& drawOne, engine::Text& drawThree, glm::vec4 chosen, glm::vec4 other);

 private:
  std::weak_ptr<engine::Image> drawOneSelector_;
  std::weak_ptr<engine::Image> drawThreeSelector_;
  std::weak_ptr<engine::Text> drawOneLabel_;
  std::weak_ptr<engine::Text> drawThreeLabel_;
  glm::vec4 chosenColor_{1.0f};
  glm::vec4 otherColor_{1.0f};
  std::function<void(DrawMode)> updateListener_;
};

}  // namespace klondike
