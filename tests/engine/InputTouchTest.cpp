// Touches and the mouse arrive as one stream with phases; every phase is seen
// in a frame of its own, multi-touch can be switched off, a pause cancels
// touches, and Escape or the system back is the back key.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

// Input and Screen hold static state, so the fixture resets input on both sides of a test and sets
// the same screen beforehand. The height of 1110 matters where window coordinates are flipped.
class InputTouchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    Screen::SetSize(540, 1110);
    Screen::SetPixelsPerPoint(1.0f);
  }
  void TearDown() override { Input::Reset(); }

  // Gathers the phases in touch order, so one comparison checks both how many touches there are
  // and what state they are in.
  std::vector<TouchPhase> Phases() {
    std::vector<TouchPhase> phases;
    for (const Touch& t : Input::Touches()) phases.push_back(t.phase);
    return phases;
  }
};

using P = TouchPhase;

TEST_F(InputTouchTest, ATouchGoesThroughItsPhasesFrameByFrame) {
  Input::QueuePointer(PointerAction::Down, 0, {10, 20});
  Input::BeginFrame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, P::Began);
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(10, 20));
  // No event was queued since the last frame, so the finger is still listed but counts as resting.
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, P::Stationary);
  Input::QueuePointer(PointerAction::Move, 0, {15, 20});
  Input::QueuePointer(PointerAction::Move, 0, {30, 25});
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, P::Moved);
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(30, 25));
  // The two moves merge into one frame: the position is the last one queued, and the delta runs
  // from the previous frame, (30, 25) - (10, 20) = (20, 5).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(20, 5));
  Input::QueuePointer(PointerAction::Up, 0, {30, 25});
  Input::BeginFrame();
  // A lifted finger stays listed for the frame in which it ends and is gone in the next.
  EXPECT_EQ(Input::GetTouch(0).phase, P::Ended);
  Input::BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

// All three events are queued before one frame, yet the release is held back to the second. Code
// that looks once per frame would otherwise miss a quick tap.
TEST_F(InputTouchTest, APressAndReleaseInOneFrameStillShowBothPhases) {
  Input::QueuePointer(PointerAction::Down, 0, {10, 20});
  Input::QueuePointer(PointerAction::Move, 0, {12, 20});
  Input::QueuePointer(PointerAction::Up, 0, {12, 20});
  Input::BeginFrame();
  EXPECT_EQ(Phases(), std::vector<TouchPhase>{P::Began});
  Input::BeginFrame();
  EXPECT_EQ(Phases(), std::vector<TouchPhase>{P::Ended});
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(12, 20));
  Input::BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTouchTest, WithMultiTouchOffOnlyTheFirstFingerCounts) {
  Input::SetMultiTouchEnabled(false);
  Input::QueuePointer(PointerAction::Down, 1, {10, 10});
  Input::QueuePointer(PointerAction::Down, 2, {200, 200});
  Input::BeginFrame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  // Finger 2 was refused when it went down, so its later move and release must not disturb finger
  // 1.
  Input::QueuePointer(PointerAction::Move, 2, {220, 200});
  Input::QueuePointer(PointerAction::Up, 2, {220, 200});
  Input::BeginFrame();
  EXPECT_EQ(Phases(), std::vector<TouchPhase>{P::Stationary});
  Input::SetMultiTouchEnabled(true);
  // Switching multi-touch on does not bring back the refused finger; it counts from a new press.
  Input::QueuePointer(PointerAction::Down, 2, {200, 200});
  Input::BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 2);
}

TEST_F(InputTouchTest, CancellingEndsEveryTouchAsCancelled) {
  Input::QueuePointer(PointerAction::Down, 0, {10, 10});
  Input::QueuePointer(PointerAction::Down, 1, {50, 50});
  Input::BeginFrame();
  Input::CancelAllTouches();
  // A move that arrives after the cancel must not revive the touch. Both fingers report Canceled
  // for one frame and then disappear.
  Input::QueuePointer(PointerAction::Move, 0, {90, 90});
  Input::BeginFrame();
  EXPECT_EQ(Phases(), (std::vector<TouchPhase>{P::Canceled, P::Canceled}));
  Input::BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTouchTest, SdlEventsBecomeTouchesInScreenPixelsFromTheBottom) {
  // At two pixels per point the mouse at (100, 50) becomes (200, 100) from the top, and so y =
  // 1110 - 100 = 1010 from the bottom.
  Screen::SetPixelsPerPoint(2.0f);
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 100;
  press.button.y = 50;
  Input::HandleEvent(press);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 77;
  // SDL gives finger positions as fractions of the window, so these are not scaled by the points:
  // 0.5 * 540 = 270, and a quarter from the top is 0.75 * 1110 = 832.5.
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  Input::HandleEvent(finger);
  Input::BeginFrame();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0) << "the mouse is finger 0";
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(200, 1110 - 100));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(270, 1110 * 0.75f));
  EXPECT_GT(Input::GetTouch(1).fingerId, 0);
}

TEST_F(InputTouchTest, EscapeAndTheSystemBackAreTheBackKeyForOneFrame) {
  for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = key;
    Input::HandleEvent(down);
    Input::BeginFrame();
    EXPECT_TRUE(Input::BackKeyDown());
    Input::BeginFrame();
    EXPECT_FALSE(Input::BackKeyDown()) << "held, it went down only once";
    // The key is released before the next one is tried, so the second key starts from a clean
    // state.
    SDL_Event up = down;
    up.type = SDL_KEYUP;
    Input::HandleEvent(up);
    Input::BeginFrame();
  }
  SDL_Event other{};
  other.type = SDL_KEYDOWN;
  other.key.keysym.sym = SDLK_a;
  Input::HandleEvent(other);
  Input::BeginFrame();
  EXPECT_FALSE(Input::BackKeyDown());
}

TEST_F(InputTouchTest, WithoutSensorsTheDeviceReadsAsLyingAtRest) {
  EXPECT_EQ(Input::Acceleration(), glm::vec3(0, 0, -1));
  EXPECT_EQ(Input::Gravity(), glm::vec3(0, 0, -1));
  Input::SetAcceleration({0.2f, -0.9f, -0.3f});
  EXPECT_EQ(Input::Acceleration(), glm::vec3(0.2f, -0.9f, -0.3f));
}

}  // namespace
}  // namespace engine
