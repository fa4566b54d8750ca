#include "screens/controls/UIDrawModeSelector.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace klondike {
namespace {

template <class T>
std::weak_ptr<T> WeakOf(T& component) {
  return std::static_pointer_cast<T>(component.shared_from_this());
}

}  // namespace

UIDrawModeSelector::UIDrawModeSelector(engine::Image& drawOneSelector, engine::Image& drawThreeSelector)
    : drawOneSelector_(WeakOf(drawOneSelector)), drawThreeSelector_(WeakOf(drawThreeSelector)) {}

void UIDrawModeSelector::SetLabels(engine::Text& drawOne, engine::Text& drawThree, glm::vec4 chosen, glm::vec4 other) {
  drawOneLabel_ = WeakOf(drawOne);
  drawThreeLabel_ = WeakOf(drawThree);
  chosenColor_ = chosen;
  otherColor_ = other;
}

void UIDrawModeSelector::SelectDrawMode(DrawMode drawMode) {
  const bool one = drawMode == DrawMode::ONE;
  if (auto marker = drawOneSelector_.lock()) marker->Owner().SetActive(one);
  if (auto marker = drawThreeSelector_.lock()) marker->Owner().SetActive(!one);
  if (auto label = drawOneLabel_.lock()) label->SetColor(one ? chosenColor_ : otherColor_);
  if (auto label = drawThreeLabel_.lock()) label->SetColor(one ? otherColor_ : chosenColor_);
  if (updateListener_) updateListener_(drawMode);
}

void UIDrawModeSelector::SelectDrawMode(int drawMode) { SelectDrawMode(static_cast<DrawMode>(drawMode)); }

}  // namespace klondike
