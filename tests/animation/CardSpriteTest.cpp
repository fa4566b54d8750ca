// The base of a card's sprite pieces: order with depth, alpha without colour,
// the layer, and the creation step of the kind of piece.
#include <gtest/gtest.h>

#include "animation/CardSprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

namespace klondike {
namespace {

// A piece that is its own object's sprite.
class Sticker : public CardSprite {
 public:
  int initialised = 0;

 protected:
  void Initalize() override {
    ++initialised;
    cardSprite_ = &Owner();
    spriteRenderer_ = Owner().GetComponent<engine::SpriteRenderer>();
  }
};

TEST(CardSpriteTest, OrderCarriesTheDepthAndAlphaKeepsTheColour) {
  engine::Scene scene;
  engine::GameObject& card = scene.CreateObject("Card");
  card.GetTransform().SetPosition({1.0f, 2.0f, 0.0f});
  engine::GameObject& piece = scene.CreateObject("Sticker", &card.GetTransform());
  piece.GetTransform().SetLocalPosition({0.5f, 0.25f, 0.0f});
  auto& sprite = piece.AddComponent<engine::SpriteRenderer>();
  sprite.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
  auto& sticker = piece.AddComponent<Sticker>();
  EXPECT_EQ(sticker.initialised, 1);

  sticker.SetOrder(12);
  EXPECT_EQ(sticker.Order(), 12);
  EXPECT_EQ(sprite.SortingOrder(), 12);
  EXPECT_NEAR(piece.GetTransform().Position().z, -0.3f, 1e-6f);
  EXPECT_EQ(glm::vec2(piece.GetTransform().Position()), glm::vec2(1.5f, 2.25f));
  EXPECT_EQ(card.GetTransform().Position(), glm::vec3(1.0f, 2.0f, 0.0f)) << "only the piece moves";

  sticker.UpdateAlpha(0.25f);
  EXPECT_EQ(sprite.Color(), glm::vec4(0.2f, 0.4f, 0.6f, 0.25f));
  EXPECT_FLOAT_EQ(sticker.Alpha(), 0.25f);
  sticker.SetSortingLayerName("Default");
  EXPECT_EQ(sticker.SortingLayerName(), "Default");
  EXPECT_STREQ(CardSprite::updateAlphaMethodName, "UpdateAlpha");
}

}  // namespace
}  // namespace klondike
