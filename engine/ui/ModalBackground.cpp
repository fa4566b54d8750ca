#include "engine/ui/ModalBackground.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ModalBackground::Awake() {
  auto* image = Owner().GetComponent<Image>();
  if (!image) image = &Owner().AddComponent<Image>();
  image->SetColor(shade_);
  image->SetRaycastTarget(true);
  image->Rect().StretchToParent();
}

}  // namespace engine
