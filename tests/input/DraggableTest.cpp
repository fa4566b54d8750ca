// A dragged interface piece follows the pointer and, when let go, hears what
// lies under the pointer on its layer mask; one that may not be dragged stays.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "input/Draggable.h"

namespace klondike {
namespace {

class DropRecorder : public Draggable {
 public:
  bool draggable = true;
  int drops = 0;
  engine::GameObject* lastHit = nullptr;
  bool IsDraggable() const override { return draggable; }
  void OnDrop(engine::GameObject* hit) override {
    ++drops;
    lastHit = hit;
  }
};

class DraggableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Input::Reset();
    engine::Screen::SetSize(540, 1110);
    scene_ = std::make_unique<engine::Scene>();
    events_ = std::make_unique<engine::EventSystem>(*scene_);
    scene_->AddSystem(engine::FrameStage::BeforeUpdate, input_);
    scene_->AddSystem(engine::FrameStage::BeforeUpdate, *events_);
    engine::GameObject& eye = scene_->CreateObject("Main Camera");
    eye.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    eye.AddComponent<engine::Camera>().SetMain(true);
    // A target at the middle of the screen, on layer 5.
    engine::GameObject& target = scene_->CreateObject("Target");
    target.SetLayer(5);
    target.AddComponent<engine::BoxCollider>().SetSize({2.0f, 2.0f, 0.0f});
    target_ = &target;

    engine::GameObject& root = scene_->CreateObject("Canvas");
    auto& canvas = root.AddComponent<engine::Canvas>(
        engine::CanvasScaler{.mode = engine::CanvasScaleMode::ConstantPixelSize});
    engine::GameObject& piece = scene_->CreateObject("Piece", &canvas.GetTransform());
    engine::RectTransform& rect = piece.AddComponent<engine::Image>().Rect();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({80.0f, 80.0f});
    rect.SetAnchoredPosition({100.0f, 100.0f});
    piece_ = &piece.AddComponent<DropRecorder>();
    piece_->LayerMask = 1u << 5;
    Frame();
  }
  void TearDown() override {
    scene_.reset();
    events_.reset();
    engine::Input::Reset();
  }
  void Frame() { scene_->Tick(1.0f / 60.0f); }
  void Drag(glm::vec2 from, glm::vec2 to) {
    engine::Input::QueuePointer(engine::PointerAction::Down, 0, from);
    Frame();
    for (int i = 1; i <= 4; ++i) {
      engine::Input::QueuePointer(engine::PointerAction::Move, 0, from + (to - from) * (static_cast<float>(i) / 4.0f));
      Frame();
    }
    engine::Input::QueuePointer(engine::PointerAction::Up, 0, to);
    Frame();
  }

  std::unique_ptr<engine::Scene> scene_;
  engine::InputSystem input_;
  std::unique_ptr<engine::EventSystem> events_;
  engine::GameObject* target_ = nullptr;
  DropRecorder* piece_ = nullptr;
};

TEST_F(DraggableTest, FollowsThePointerAndHearsWhatItWasDroppedOn) {
  Drag({100.0f, 100.0f}, {270.0f, 555.0f});
  const glm::vec3 at = piece_->GetTransform().Position();
  EXPECT_NEAR(at.x, 270.0f, 1.0f);
  EXPECT_NEAR(at.y, 555.0f, 1.0f);
  EXPECT_EQ(at.z, 0.0f);
  EXPECT_EQ(piece_->drops, 1);
  EXPECT_EQ(piece_->lastHit, target_);

  // Dropped where nothing on the mask lies.
  Drag({270.0f, 555.0f}, {60.0f, 1000.0f});
  EXPECT_EQ(piece_->drops, 2);
  EXPECT_EQ(piece_->lastHit, nullptr);
}

TEST_F(DraggableTest, APieceThatMayNotBeDraggedStaysAndHearsNoDrop) {
  piece_->draggable = false;
  const glm::vec3 before = piece_->GetTransform().Position();
  Drag({100.0f, 100.0f}, {270.0f, 555.0f});
  EXPECT_EQ(piece_->GetTransform().Position(), before);
  EXPECT_EQ(piece_->drops, 0);
}

}  // namespace
}  // namespace klondike
