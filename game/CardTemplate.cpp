#include "game/CardTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Card.h"
#include "game/LayerName.h"

namespace klondike {

void CardTemplate::FitToCard(engine::GameObject& picture, const engine::Sprite* sprite) const {
  if (!sprite) return;
  const glm::vec2 size = sprite->WorldSize();
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  picture.GetTransform().SetLocalScale({CardSize.x / size.x, CardSize.y / size.y, 1.0f});
}

Card& CardTemplate::Instantiate(engine::Scene& scene, std::string name, engine::Transform* parent) const {
  engine::GameObject& card = scene.CreateObject(std::move(name), parent);
  card.SetLayer(TableLayer::CARD);

  // A card lying face down (y = 0) shows its back to the camera; the face is
  // turned half a round so that it shows once the card is turned to y = 180.
  engine::GameObject& face = scene.CreateObject("Face", &card.GetTransform());
  face.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  auto& faceSprite = face.AddComponent<engine::SpriteRenderer>();
  faceSprite.SetSprite(FaceSprite);
  FitToCard(face, FaceSprite.get());
  faceSprite.SetSortingLayerName(LayerName::DETTACHED_CARD);

  engine::GameObject& back = scene.CreateObject("Back", &card.GetTransform());
  auto& backSprite = back.AddComponent<engine::SpriteRenderer>();
  backSprite.SetSprite(BackSprite);
  FitToCard(back, BackSprite.get());
  backSprite.SetSortingLayerName(LayerName::DETTACHED_CARD);

  auto& box = card.AddComponent<engine::BoxCollider>();
  box.SetSize({CardSize, 0.0f});

  Card& component = card.AddComponent<Card>();
  component.SetTemplate(this);
  return component;
}

}  // namespace klondike
