#include "engine/render/ScreenOverlay.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<ScreenOverlay*>& List() {
  static std::vector<ScreenOverlay*> overlays;
  return overlays;
}
}  // namespace

ScreenOverlay::~ScreenOverlay() { UnregisterOverlay(); }

const std::vector<ScreenOverlay*>& ScreenOverlay::Enabled() { return List(); }

void ScreenOverlay::RegisterOverlay() {
  auto& list = List();
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void ScreenOverlay::UnregisterOverlay() { std::erase(List(), this); }

}  // namespace engine
