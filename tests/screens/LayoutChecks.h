// Layout checks shared by the interface tests: every control a finger can
// reach at least 9 mm each way, on the screen and clear of the others; texts
// on the screen and fitting their boxes at the size they resolved to.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace screens_test {

struct Box {
  glm::vec2 low, high;
  bool Overlaps(const Box& other) const {
    return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
  }
  bool Inside(const Box& outer, float slack = 0.5f) const {
    return low.x >= outer.low.x - slack && low.y >= outer.low.y - slack && high.x <= outer.high.x + slack &&
           high.y <= outer.high.y + slack;
  }
  glm::vec2 Size() const { return high - low; }
};

inline Box ScreenBox(engine::GameObject& object) {
  glm::vec3 c[4];
  object.GetComponent<engine::RectTransform>()->GetWorldCorners(c);
  return {glm::min(glm::vec2(c[0]), glm::vec2(c[2])), glm::max(glm::vec2(c[0]), glm::vec2(c[2]))};
}

inline Box WholeScreen() { return {{0.0f, 0.0f}, {float(engine::Screen::Width()), float(engine::Screen::Height())}}; }

// The part of the screen where a touch reaches the control: its own
// rectangle and its invisible touch area.
inline Box HitBox(engine::Selectable& control) {
  Box box = ScreenBox(control.Owner());
  for (engine::Transform* child : control.GetTransform().Children()) {
    if (child->Owner().Name() != "TouchArea") continue;
    const Box area = ScreenBox(child->Owner());
    box = {glm::min(box.low, area.low), glm::max(box.high, area.high)};
  }
  return box;
}

inline std::string PathOf(engine::GameObject& object) {
  std::string path = object.Name();
  for (engine::Transform* t = object.GetTransform().Parent(); t && t->Parent(); t = t->Parent()) {
    path = t->Owner().Name() + "/" + path;
  }
  return path;
}

// Every reachable control under `layer` is big enough and apart from the
// others; `within` is where it must lie (the screen, or a scrolled list's
// whole content, which reaches past the screen).
inline void ExpectControlsWell(engine::Canvas& canvas, engine::GameObject& layer, const std::string& what,
                               bool onTheScreen = true) {
  canvas.UpdateLayout();
  const float minimum = 9.0f / 25.4f * engine::Screen::Dpi() - 0.5f;
  std::vector<std::pair<std::string, Box>> seen;
  for (engine::Selectable* control : layer.GetComponentsInChildren<engine::Selectable>()) {
    const std::string name = PathOf(control->Owner());
    const Box box = HitBox(*control);
    EXPECT_GE(box.Size().x, minimum) << what << ": " << name << " is too narrow for a finger";
    EXPECT_GE(box.Size().y, minimum) << what << ": " << name << " is too low for a finger";
    const Box own = ScreenBox(control->Owner());
    if (onTheScreen) {
      EXPECT_TRUE(own.Inside(WholeScreen())) << what << ": " << name << " is cut by the screen's edge";
    } else {
      EXPECT_TRUE(own.low.x >= -0.5f && own.high.x <= float(engine::Screen::Width()) + 0.5f)
          << what << ": " << name << " is cut by the screen's side";
    }
    for (const auto& [otherName, other] : seen) {
      EXPECT_FALSE(box.Overlaps(other)) << what << ": " << name << " overlaps " << otherName;
    }
    seen.emplace_back(name, box);
  }
  EXPECT_FALSE(seen.empty()) << what << " has no controls";
}

inline void ExpectTextsOnTheScreen(engine::Canvas& canvas, engine::GameObject& layer, const std::string& what) {
  canvas.UpdateLayout();
  for (engine::Text* text : layer.GetComponentsInChildren<engine::Text>()) {
    EXPECT_TRUE(ScreenBox(text->Owner()).Inside(WholeScreen())) << what << ": " << PathOf(text->Owner()) << " is off the screen";
  }
}

// Every text under `layer` fits its box at the size it resolved to (and, when
// asked, the box is on the screen).
inline void ExpectTextsFit(engine::Canvas& canvas, engine::GameObject& layer, const std::string& what,
                           bool onTheScreen = true) {
  canvas.UpdateLayout();
  for (engine::Text* text : layer.GetComponentsInChildren<engine::Text>()) {
    if (text->GetText().empty() || !text->Enabled()) continue;
    const std::string name = PathOf(text->Owner()) + " \"" + text->GetText() + "\"";
    const glm::vec2 size = text->Owner().GetComponent<engine::RectTransform>()->Size();
    EXPECT_LE(text->PreferredHeight(), size.y + 1.0f) << what << ": " << name << " is cut at the bottom";
    if (!text->Wrap()) {
      EXPECT_LE(text->PreferredWidth(), size.x + 1.0f) << what << ": " << name << " is cut at the side";
    }
    if (onTheScreen) {
      EXPECT_TRUE(ScreenBox(text->Owner()).Inside(WholeScreen())) << what << ": " << name << " is off the screen";
    }
  }
}

}  // namespace screens_test
