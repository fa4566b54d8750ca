// A scene with the input and UI event systems and one canvas, for UI tests that
// need no drawing: pointers are queued as the platform would queue them and a
// frame is ticked to deliver them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    Screen::SetSize(540, 1110);
    scene_ = std::make_unique<Scene>();
    events_ = std::make_unique<EventSystem>(*scene_);
    scene_->AddSystem(FrameStage::BeforeUpdate, input_);
    scene_->AddSystem(FrameStage::BeforeUpdate, *events_);
    GameObject& root = scene_->CreateObject("Canvas");
    canvas_ = &root.AddComponent<Canvas>(CanvasScaler{.mode = CanvasScaleMode::ConstantPixelSize});
  }
  void TearDown() override {
    scene_.reset();
    events_.reset();
    Input::Reset();
  }

  // An image at screen rectangle (x, y, width, height) under parent (the canvas by default).
  Image& AddBox(const std::string& name, glm::vec4 rect, Transform* parent = nullptr) {
    GameObject& object = scene_->CreateObject(name, parent ? parent : &canvas_->GetTransform());
    Image& image = object.AddComponent<Image>();
    RectTransform& r = image.Rect();
    r.SetAnchors({0, 0}, {0, 0});
    r.SetPivot({0, 0});
    r.SetSizeDelta({rect.z, rect.w});
    r.SetAnchoredPosition({rect.x, rect.y});
    return image;
  }

  void Frame() { scene_->Tick(1.0f / 60.0f); }
  void Tap(glm::vec2 at) {
    Input::QueuePointer(PointerAction::Down, 0, at);
    Frame();
    Input::QueuePointer(PointerAction::Up, 0, at);
    Frame();
  }

  std::unique_ptr<Scene> scene_;
  InputSystem input_;
  std::unique_ptr<EventSystem> events_;
  Canvas* canvas_ = nullptr;
};

}  // namespace engine::testing
