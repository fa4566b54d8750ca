// Layout of a UI element's children, rebuilt by the canvas every frame and at once
// through LayoutRebuilder. VerticalLayoutGroup stacks the active children from
// the top with padding and spacing; ContentSizeFitter makes an element as tall
// as its vertical layout needs (the content of a scroll view); LayoutElement
// gives a child a preferred height or keeps it out of the layout.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class LayoutElement : public Component {
 public:
  // Negative: not set (the element's own height is used).
  float PreferredHeight() const { return preferredHeight_; }
  void SetPreferredHeight(float height) { preferredHeight_ = height; }
  bool IgnoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool ignore) { ignoreLayout_ = ignore; }

 private:
  float preferredHeight_ = -1.0f;
  bool ignoreLayout_ = false;
};

struct LayoutPadding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

class VerticalLayoutGroup : public Component {
 public:
  LayoutPadding Padding() const { return padding_; }
  void SetPadding(LayoutPadding padding) { padding_ = padding; }
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  // Children are stretched to the width inside the padding when set.
  bool ControlChildWidth() const { return controlWidth_; }
  void SetControlChildWidth(bool control) { controlWidth_ = control; }

  // Places the children; returns the height the layout needs (padding included).
  float Arrange();
  // The height the layout needs with the children's present heights.
  float PreferredHeight() const;

 private:
  LayoutPadding padding_;
  float spacing_ = 0.0f;
  bool controlWidth_ = true;
};

class ContentSizeFitter : public Component {
 public:
  // Sets the element's height to its vertical layout's preferred height.
  void Fit();
};

class LayoutRebuilder {
 public:
  // Arranges every layout in the subtree now, inner layouts before outer ones, and
  // re-applies the anchored positions, so that sizes read right after are current.
  static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine
