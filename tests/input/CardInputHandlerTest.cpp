// The card input on a whole table seen through the flat table camera: taps
// against drags at the tap's time limit, the card gate, a lifted card
// blocking touches, the spot marked while dragging, drops that are refused,
// the stock, the interface over a card, the app going to the background, and
// the first finger read each frame.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/LayerName.h"
#include "input/CardInputHandler.h"
#include "input/InputChecker.h"
#include "tests/game/TableFixture.h"

namespace klondike::testing {
namespace {

using namespace std::chrono_literals;

class CardInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Input::Reset();
    engine::Screen::SetSize(540, 1110);
    engine::Screen::SetDpi(300.0f);
    InputChecker::Reset();
    InputChecker::SetClock([this] { return now_; });
    t_ = std::make_unique<TableFixture>();
    engine::GameObject& eye = t_->scene.CreateObject("Main Camera");
    eye.GetTransform().SetPosition({0.0f, -2.0f, -27.0f});
    eye.AddComponent<engine::Camera>().SetMain(true);
    input_ = &t_->scene.CreateObject("CardInput").AddComponent<CardInputHandler>();
    input_->SetLinks({.deck = t_->deck,
                      .solutioner = t_->solver,
                      .tableSettings = &t_->settings,
                      .cardsLayerMask = TableLayer::CARD_MASK,
                      .tableSpotLayerMask = TableLayer::TABLE_SPOT_MASK});
    t_->ClearTable();
    // A king and a queen that fits on it, and a two that nothing takes.
    t_->Place("KING SPADES", t_->PileAt(0), true);
    t_->Place("QUEEN HEARTS", t_->PileAt(1), true);
    t_->Place("TWO CLUBS", t_->PileAt(2), true);
    // The rest lie face down on the last pile: no card hangs loose under the deck.
    for (Card* card : t_->deck->GetAllCards()) {
      if (!card->GetTableSpot()) t_->Place(card->Owner().Name(), t_->PileAt(6), false);
    }
  }
  void TearDown() override {
    t_.reset();
    InputChecker::SetClock(nullptr);
    InputChecker::Reset();
    engine::Input::Reset();
  }

  glm::vec3 ScreenOf(glm::vec3 world) const {
    const glm::vec3 p = engine::Camera::Main()->WorldToScreenPoint(world);
    return {p.x, p.y, 0.0f};
  }
  glm::vec3 ScreenOf(const std::string& card) const { return ScreenOf(t_->CardNamed(card).GetTransform().Position()); }
  // Where the finger goes for the dragged card to lie over the spot.
  glm::vec3 FingerOver(const TableSpot& spot) const {
    return ScreenOf(spot.GetAttachingCardPosition()) - glm::vec3(0.0f, input_->CardDragOffset(), 0.0f);
  }
  // The selection reads the card where it lay before a move: move there twice.
  void DragTo(glm::vec3 point) {
    input_->OnInputPointMove(point);
    input_->OnInputPointMove(point);
  }
  void Wait(float seconds) { t_->scene.Tick(seconds); }
  bool OnItsPlace(const std::string& name, const TableSpot& spot) const {
    Card& card = t_->CardNamed(name);
    return card.GetTableSpot() == &spot && card.GetTransform().Parent() == &spot.GetTransform();
  }

  std::unique_ptr<TableFixture> t_;
  CardInputHandler* input_ = nullptr;
  std::chrono::steady_clock::time_point now_{std::chrono::hours(1)};
};

// With move by touching on, a release at most 0.25 s of game time after the
// touch is a tap (the card goes where the solver sends it); later it is a drop.
TEST_F(CardInputTest, AReleaseWithinTheTapLimitIsATapAndLaterADrop) {
  struct Case {
    float heldSeconds;
    bool tapped;
  };
  for (const Case c : {Case{0.25f, true}, Case{0.26f, false}}) {
    SetUp();
    input_->OnInputPointBegin(ScreenOf("QUEEN HEARTS"));
    ASSERT_EQ(input_->HandlingCard(), &t_->CardNamed("QUEEN HEARTS"));
    Wait(c.heldSeconds);
    input_->OnInputPointEnd();
    ASSERT_TRUE(t_->Settle());
    EXPECT_EQ(OnItsPlace("QUEEN HEARTS", t_->PileAt(0)), c.tapped) << c.heldSeconds << " s";
    EXPECT_EQ(OnItsPlace("QUEEN HEARTS", t_->PileAt(1)), !c.tapped) << c.heldSeconds << " s";
    EXPECT_EQ(t_->movements->GetAllMovements().size(), c.tapped ? 1u : 0u) << c.heldSeconds << " s";
    TearDown();
  }
}

TEST_F(CardInputTest, WithMoveByTouchingOffAQuickReleaseIsADrop) {
  t_->settings.moveByTouching = false;
  input_->OnInputPointBegin(ScreenOf("QUEEN HEARTS"));
  Wait(0.05f);
  input_->OnInputPointEnd();
  ASSERT_TRUE(t_->Settle());
  EXPECT_TRUE(OnItsPlace("QUEEN HEARTS", t_->PileAt(1))) << "no spot was marked: it goes back";
}

TEST_F(CardInputTest, TouchesTooSoonAfterAnAcceptedOneAreRefused) {
  input_->OnInputPointBegin(ScreenOf("TWO CLUBS"));
  input_->OnInputPointEnd();
  ASSERT_TRUE(t_->Settle());
  now_ += 200ms;
  input_->OnInputPointBegin(ScreenOf("QUEEN HEARTS"));
  EXPECT_EQ(input_->HandlingCard(), nullptr) << "0.2 s after the last accepted touch";
  now_ += 100ms;
  input_->OnInputPointBegin(ScreenOf("QUEEN HEARTS"));
  EXPECT_EQ(input_->HandlingCard(), &t_->CardNamed("QUEEN HEARTS")) << "0.3 s after it";
}

// While any card is lifted off its spot (on its way somewhere) a touch on a card does nothing.
TEST_F(CardInputTest, ATouchWhileACardIsLiftedIsRefused) {
  Card& flying = t_->CardNamed("TWO CLUBS");
  t_->PileAt(2).DettachCard(flying);
  input_->OnInputPointBegin(ScreenOf("QUEEN HEARTS"));
  EXPECT_EQ(input_->HandlingCard(), nullptr);
  t_->PileAt(2).AttachCard(flying, true);
  now_ += 1s;
  input_->OnInputPointBegin(ScreenOf("QUEEN HEARTS"));
  EXPECT_EQ(input_->HandlingCard(), &t_->CardNamed("QUEEN HEARTS"));
}

TEST_F(CardInputTest, AFaceDownCardIsNotPickedUp) {
  t_->Place("NINE HEARTS", t_->PileAt(3), false);
  input_->OnInputPointBegin(ScreenOf("NINE HEARTS"));
  EXPECT_EQ(input_->HandlingCard(), nullptr);
  input_->OnInputPointMove(FingerOver(t_->PileAt(0)));
  input_->OnInputPointEnd();
  EXPECT_TRUE(OnItsPlace("NINE HEARTS", t_->PileAt(3)));
  EXPECT_TRUE(t_->movements->GetAllMovements().empty());
}

// Dragged off every spot, the last marked spot stays marked and takes the drop.
TEST_F(CardInputTest, ADragOffEverySpotKeepsTheLastMarkedSpot) {
  input_->OnInputPointBegin(ScreenOf("QUEEN HEARTS"));
  Wait(0.3f);
  DragTo(FingerOver(t_->PileAt(0)));
  ASSERT_EQ(input_->SelectedTableSpot(), &t_->PileAt(0));
  // Above the top row, where no spot lies.
  DragTo(ScreenOf(glm::vec3(0.0f, 13.0f, 0.0f)));
  EXPECT_EQ(input_->SelectedTableSpot(), &t_->PileAt(0));
  input_->OnInputPointEnd();
  ASSERT_TRUE(t_->Settle());
  EXPECT_TRUE(OnItsPlace("QUEEN HEARTS", t_->PileAt(0)));
  EXPECT_EQ(input_->SelectedTableSpot(), nullptr);
  ASSERT_EQ(t_->movements->GetAllMovements().size(), 1u);
  EXPECT_EQ(t_->movements->GetAllMovements()[0].playerMovementType, PlayerMovementType::DRAG_AND_DROP);
}

// A drop where the card may not go sends it back to its place; the stock and
// the waste are never marked.
TEST_F(CardInputTest, ARefusedDropReturnsTheCardToWhereItWas) {
  const glm::vec3 home = t_->CardNamed("QUEEN HEARTS").GetTransform().Position();
  for (TableSpot* over : std::vector<TableSpot*>{&t_->PileAt(2), t_->waste}) {
    now_ += 1s;
    input_->OnInputPointBegin(ScreenOf("QUEEN HEARTS"));
    Wait(0.3f);
    DragTo(FingerOver(*over));
    EXPECT_EQ(input_->SelectedTableSpot(), over == t_->waste ? nullptr : over) << over->Owner().Name();
    input_->OnInputPointEnd();
    ASSERT_TRUE(t_->Settle());
    EXPECT_TRUE(OnItsPlace("QUEEN HEARTS", t_->PileAt(1))) << over->Owner().Name();
    const glm::vec3 place = t_->CardNamed("QUEEN HEARTS").GetTransform().Position();
    EXPECT_NEAR(place.x, home.x, 1e-4f);
    EXPECT_NEAR(place.y, home.y, 1e-4f);
    EXPECT_TRUE(t_->movements->GetAllMovements().empty());
  }
}

// The dragged card rides a fifth of an inch above the finger.
TEST_F(CardInputTest, TheDraggedCardIsLiftedAFifthOfAnInchAboveTheFinger) {
  EXPECT_FLOAT_EQ(input_->CardDragOffset(), 60.0f);
  input_->OnInputPointBegin(ScreenOf("QUEEN HEARTS"));
  Wait(0.3f);
  const glm::vec3 finger(200.0f, 500.0f, 0.0f);
  input_->OnInputPointMove(finger);
  const glm::vec3 card = ScreenOf("QUEEN HEARTS");
  EXPECT_NEAR(card.x, finger.x, 0.5f);
  EXPECT_NEAR(card.y, finger.y + 60.0f, 0.5f);
}

TEST_F(CardInputTest, TouchingTheStockDraws) {
  t_->Place("ACE HEARTS", *t_->stock, false);
  input_->OnInputPointBegin(ScreenOf("ACE HEARTS"));
  input_->OnInputPointEnd();
  ASSERT_TRUE(t_->Settle());
  EXPECT_EQ(t_->CardNamed("ACE HEARTS").GetTableSpot(), t_->waste);
  // The empty stock turns the waste back.
  now_ += 1s;
  input_->OnInputPointBegin(ScreenOf(t_->stock->GetTransform().Position()));
  ASSERT_TRUE(t_->Settle());
  EXPECT_EQ(t_->CardNamed("ACE HEARTS").GetTableSpot(), t_->stock);
}

// When the app goes to the background a held card goes back to its spot:
// a move the player had not finished is not made for them.
TEST_F(CardInputTest, APausedAppPutsAHeldCardBackOnItsSpot) {
  input_->OnInputPointBegin(ScreenOf("QUEEN HEARTS"));
  Wait(0.3f);
  DragTo(FingerOver(t_->PileAt(0)));
  engine::Application::NotifyPause(t_->scene, true);
  ASSERT_TRUE(t_->Settle());
  EXPECT_EQ(input_->HandlingCard(), nullptr);
  EXPECT_EQ(input_->SelectedTableSpot(), nullptr);
  EXPECT_TRUE(OnItsPlace("QUEEN HEARTS", t_->PileAt(1)));
  EXPECT_FALSE(t_->AnyCardLifted());
  input_->OnInputPointEnd();  // the touch's end, which the pause cancelled
  ASSERT_TRUE(t_->Settle());
  EXPECT_TRUE(t_->movements->GetAllMovements().empty());
  engine::Application::NotifyPause(t_->scene, false);
}

// A touch on the interface is the interface's: the card under it is not
// picked up, and the card gate's interval is not used up.
TEST_F(CardInputTest, ATouchOnTheInterfaceLeavesTheCardsAndTheirGateAlone) {
  engine::InputSystem inputSystem;
  engine::EventSystem events(t_->scene);
  t_->scene.AddSystem(engine::FrameStage::BeforeUpdate, inputSystem);
  t_->scene.AddSystem(engine::FrameStage::BeforeUpdate, events);
  engine::GameObject& canvasObject = t_->scene.CreateObject("Canvas");
  auto& canvas = canvasObject.AddComponent<engine::Canvas>(
      engine::CanvasScaler{.mode = engine::CanvasScaleMode::ConstantPixelSize});
  const glm::vec3 queen = ScreenOf("QUEEN HEARTS");
  engine::GameObject& button = t_->scene.CreateObject("Button", &canvas.GetTransform());
  engine::RectTransform& rect = button.AddComponent<engine::Image>().Rect();
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetSizeDelta({80.0f, 80.0f});
  rect.SetAnchoredPosition({queen.x, queen.y});

  engine::Input::QueuePointer(engine::PointerAction::Down, 0, {queen.x, queen.y});
  t_->Tick();
  EXPECT_EQ(input_->HandlingCard(), nullptr);
  engine::Input::QueuePointer(engine::PointerAction::Up, 0, {queen.x, queen.y});
  t_->Tick();
  // At once, elsewhere: accepted, the interface touch used no interval.
  const glm::vec3 two = ScreenOf("TWO CLUBS");
  engine::Input::QueuePointer(engine::PointerAction::Down, 0, {two.x, two.y});
  t_->Tick();
  EXPECT_EQ(input_->HandlingCard(), &t_->CardNamed("TWO CLUBS"));
  engine::Input::QueuePointer(engine::PointerAction::Up, 0, {two.x, two.y});
  t_->Tick();
  t_->scene.RemoveSystem(events);
  t_->scene.RemoveSystem(inputSystem);
}

// Each frame the first finger's phase drives the touch; a second finger stops it.
TEST_F(CardInputTest, OnlyASingleFingerIsRead) {
  engine::Input::SetMultiTouchEnabled(true);
  engine::InputSystem inputSystem;
  t_->scene.AddSystem(engine::FrameStage::BeforeUpdate, inputSystem);
  const glm::vec3 queen = ScreenOf("QUEEN HEARTS");
  engine::Input::QueuePointer(engine::PointerAction::Down, 1, {queen.x, queen.y});
  engine::Input::QueuePointer(engine::PointerAction::Down, 2, {10.0f, 10.0f});
  t_->Tick();
  EXPECT_EQ(input_->HandlingCard(), nullptr) << "two fingers";
  engine::Input::QueuePointer(engine::PointerAction::Up, 1, {queen.x, queen.y});
  engine::Input::QueuePointer(engine::PointerAction::Up, 2, {10.0f, 10.0f});
  t_->Tick(2);
  now_ += 1s;
  engine::Input::QueuePointer(engine::PointerAction::Down, 1, {queen.x, queen.y});
  t_->Tick();
  EXPECT_EQ(input_->HandlingCard(), &t_->CardNamed("QUEEN HEARTS"));
  engine::Input::QueuePointer(engine::PointerAction::Up, 1, {queen.x, queen.y});
  t_->Tick();
  EXPECT_EQ(input_->HandlingCard(), nullptr) << "the release was read";
  t_->scene.RemoveSystem(inputSystem);
}

}  // namespace
}  // namespace klondike::testing
