#include "animation/EndGameAnimation.h"

#include "animation/CameraAnimation.h"
#include "animation/ClassicWindowsAnimation.h"
#include "animation/CardsExplosionAnimation.h"
#include "animation/FigureOfCardsAnimation.h"
#include "animation/MillOfCardsAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "game/Card.h"
#include "game/Deck.h"
#include "game/Foundation.h"
#include "game/TableSpots.h"

namespace klondike {

std::optional<Celebration> EndGameAnimation::CelebrationNamed(std::string_view name) {
  if (name == "classic") return Celebration::CLASSIC_WINDOWS;
  if (name == "burn") return Celebration::BURN;
  if (name == "explosion") return Celebration::EXPLOSION;
  if (name == "mill") return Celebration::MILL_OF_CARDS;
  if (name == "figure") return Celebration::TOLVANA;
  return std::nullopt;
}

void EndGameAnimation::PrepareRandomEndGameAnimation(Deck& deck) {
  prepared_ = static_cast<Celebration>(engine::Random::Global().Range(0, TOTAL_CELEBRATIONS));
  PrepareEndGameAnimation(*prepared_, deck);
}

void EndGameAnimation::PrepareEndGameAnimation(Celebration celebration, const Deck& deck) {
  // The cascade bounces cards towards the viewer, the explosion throws them past the camera
  // and the mill's sails sweep them by it: drawn larger than the flat view's detail shows.
  // The burn's and the figure's cards stay as far as the flat view's.
  if (celebration == Celebration::BURN || celebration == Celebration::TOLVANA) return;
  for (const Card* card : deck.GetAllCards()) {
    for (const engine::SpriteRenderer* side : {card->Face(), card->Back()}) {
      if (side && side->GetSprite()) side->GetSprite()->GetTexture()->ReadWhole();
    }
  }
}

void EndGameAnimation::StartRandomEndGameAnimation(Deck& deck, TableSpots& tableSpots) {
  const Celebration celebration =
      prepared_ ? *prepared_ : static_cast<Celebration>(engine::Random::Global().Range(0, TOTAL_CELEBRATIONS));
  prepared_.reset();
  StartEndGameAnimation(celebration, deck, tableSpots);
}

void EndGameAnimation::StartEndGameAnimation(Celebration celebration, Deck& deck, TableSpots& tableSpots) {
  switch (celebration) {
    case Celebration::CLASSIC_WINDOWS:
      StartEndMatchClassicWindowsAnimation(tableSpots.Foundations);
      break;
    case Celebration::BURN:
      StartEndMatchCardsBurnAnimation(tableSpots.GetFoundationsCenter(), tableSpots.Foundations);
      break;
    case Celebration::EXPLOSION:
      StartEndMatchCardsExplosionAnimation(tableSpots.GetFoundationsCenter(), deck);
      break;
    case Celebration::MILL_OF_CARDS:
      StartEndMatchMillOfCardsAnimation(tableSpots.GetFoundationsCenter(), deck.GetAllCards());
      break;
    case Celebration::TOLVANA:
      StartEndTolvanaAnimation(tableSpots.GetFoundationsCenter(), deck.GetAllCards());
      break;
  }
}

void EndGameAnimation::StartEndMatchClassicWindowsAnimation(const std::array<Foundation*, 4>& foundations) {
  DestroyIfAlive(tableBoxCollider_);
  tableBoxCollider_ = settings_.templates.tableBoxColliderPrefab(GetScene()).Handle();
  ClassicWindowsAnimation cascade;
  cascade.StartAnimation(foundations, settings_.templates.bouncingCardPhysicMaterial);
  currentAnimationsID_ = cascade.AnimationsID();
}

void EndGameAnimation::StartEndMatchCardsBurnAnimation(glm::vec3 foundationsCenter,
                                                       const std::array<Foundation*, 4>& foundations) {
  cameraAnimation_.FocusOnFoundations(foundationsCenter, WhenStillWanted([foundations](EndGameAnimation& self) {
    BurnCardAnimation burn(self.settings_.emberLender);
    burn.StartAnimation(foundations, self.settings_.templates.burningMaterial);
    self.currentAnimationsID_ = burn.AnimationsID();
  }));
}

void EndGameAnimation::StartEndMatchCardsExplosionAnimation(glm::vec3 foundationsCenter, Deck& deck) {
  Deck* cards = &deck;
  cameraAnimation_.FocusOnFoundations(foundationsCenter, WhenStillWanted([cards](EndGameAnimation&) {
    CardsExplosionAnimation().StartAnimation(cards->GetAllCards());
  }));
}

void EndGameAnimation::StartEndMatchMillOfCardsAnimation(glm::vec3 foundationsCenter, std::vector<Card*> cards) {
  cameraAnimation_.FocusOnFoundationsBackground(
      foundationsCenter, WhenStillWanted([cards = std::move(cards)](EndGameAnimation& self) {
        DestroyIfAlive(self.millOfCardsAnimation_);
        MillOfCardsAnimation& mill = self.settings_.templates.millOfCardsPrefab(self.GetScene());
        self.millOfCardsAnimation_ = mill.Owner().Handle();
        mill.StartConstructionAnimation(cards);
        self.currentAnimationsID_ = mill.AnimationsID();
      }));
}

void EndGameAnimation::StartEndTolvanaAnimation(glm::vec3 foundationsCenter, std::vector<Card*> cards) {
  cameraAnimation_.FocusOnFoundationsBackground(
      foundationsCenter, WhenStillWanted([cards = std::move(cards)](EndGameAnimation& self) {
        DestroyIfAlive(self.tolvanaAnimation_);
        FigureOfCardsAnimation& figure = self.settings_.templates.tolvanaAnimationPrefab(self.GetScene());
        self.tolvanaAnimation_ = figure.Owner().Handle();
        figure.StartConstructionAnimation(cards);
        self.currentAnimationsID_ = figure.AnimationsID();
      }));
}

void EndGameAnimation::Clear() {
  ++clears_;
  prepared_.reset();
  if (currentAnimationsID_) GetScene().Tweens().KillAll();
  DestroyIfAlive(tolvanaAnimation_);
  DestroyIfAlive(millOfCardsAnimation_);
  DestroyIfAlive(tableBoxCollider_);
}

engine::GameObject* EndGameAnimation::TableBoxCollider() const {
  const auto object = tableBoxCollider_.lock();
  return object && !object->IsDestroyed() ? object.get() : nullptr;
}

MillOfCardsAnimation* EndGameAnimation::MillOfCards() const {
  const auto object = millOfCardsAnimation_.lock();
  return object && !object->IsDestroyed() ? object->GetComponent<MillOfCardsAnimation>() : nullptr;
}

FigureOfCardsAnimation* EndGameAnimation::Tolvana() const {
  const auto object = tolvanaAnimation_.lock();
  return object && !object->IsDestroyed() ? object->GetComponent<FigureOfCardsAnimation>() : nullptr;
}

std::function<void()> EndGameAnimation::WhenStillWanted(std::function<void(EndGameAnimation&)> action) {
  return [self = WeakSelf<EndGameAnimation>(), clears = clears_, action = std::move(action)] {
    const std::shared_ptr<EndGameAnimation> animation = self.lock();
    if (animation && !animation->IsDestroyed() && animation->clears_ == clears) action(*animation);
  };
}

void EndGameAnimation::DestroyIfAlive(const std::weak_ptr<engine::GameObject>& object) {
  const std::shared_ptr<engine::GameObject> alive = object.lock();
  if (alive && !alive->IsDestroyed()) alive->GetScene().Destroy(*alive);
}

}  // namespace klondike
