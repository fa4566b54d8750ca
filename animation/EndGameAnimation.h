// The celebration of a won match, played on the finished table behind the
// end-game screen: one of five, drawn from the shared generator (the one the
// deck seeds), or one asked for by name. Three of them first move the camera
// closer and begin once it has arrived. Clear, when the table is cleared for
// the next match (after Deck::Clear has taken the cards back), stops what
// still runs and removes what the celebration made; a celebration whose camera
// move is still under way when Clear comes never begins.
//
// A component the scene adds once, beside the table, with the camera's
// animation; the match handler calls it through IEndGameAnimation.
//
//   index  celebration                                camera
//   0      classic cascade  ClassicWindowsAnimation    not moved
//   1      burn             BurnCardAnimation          FocusOnFoundations
//   2      explosion        CardsExplosionAnimation    FocusOnFoundations
//   3      card mill        MillOfCardsAnimation       FocusOnFoundationsBackground
//   4      maker's figure   FigureOfCardsAnimation     FocusOnFoundationsBackground
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "animation/BurnCardAnimation.h"
#include "animation/CelebrationTemplates.h"
#include "engine/core/Component.h"
#include "game/IEndGameAnimation.h"

namespace engine {
class GameObject;
}

namespace klondike {

class CameraAnimation;
class Card;
class Deck;
class Foundation;
class TableSpots;

enum class Celebration { CLASSIC_WINDOWS = 0, BURN = 1, EXPLOSION = 2, MILL_OF_CARDS = 3, TOLVANA = 4 };

class EndGameAnimation : public engine::Component, public IEndGameAnimation {
 public:
  static constexpr int TOTAL_CELEBRATIONS = 5;

  struct Settings {
    CelebrationTemplates templates = CelebrationTemplates::Defaults();
    // Where the burn's embers come from; unset: no embers.
    EmberLender emberLender;
  };

  EndGameAnimation(CameraAnimation& cameraAnimation, Settings settings)
      : cameraAnimation_(cameraAnimation), settings_(std::move(settings)) {}

  // "classic", "burn", "explosion", "mill", "figure".
  static std::optional<Celebration> CelebrationNamed(std::string_view name);

  // Draws the celebration the next StartRandomEndGameAnimation plays, and readies it.
  void PrepareRandomEndGameAnimation(Deck& deck) override;
  // Readies what the celebration will draw: the ones that bring cards close to the camera
  // have the cards' pictures read whole ahead, so no frame of theirs waits for a page.
  static void PrepareEndGameAnimation(Celebration celebration, const Deck& deck);
  // Plays the prepared celebration, or draws one.
  void StartRandomEndGameAnimation(Deck& deck, TableSpots& tableSpots) override;
  void StartEndGameAnimation(Celebration celebration, Deck& deck, TableSpots& tableSpots);
  void StartEndMatchClassicWindowsAnimation(const std::array<Foundation*, 4>& foundations);
  void StartEndMatchCardsBurnAnimation(glm::vec3 foundationsCenter, const std::array<Foundation*, 4>& foundations);
  void StartEndMatchCardsExplosionAnimation(glm::vec3 foundationsCenter, Deck& deck);
  void StartEndMatchMillOfCardsAnimation(glm::vec3 foundationsCenter, std::vector<Card*> cards);
  void StartEndTolvanaAnimation(glm::vec3 foundationsCenter, std::vector<Card*> cards);
  void Clear() override;

  // The tween ids of the last celebration that tags its tweens; absent until one has started.
  const std::optional<std::vector<int>>& CurrentAnimationsID() const { return currentAnimationsID_; }
  // What the last celebration made and Clear has not removed yet (null when there is none).
  engine::GameObject* TableBoxCollider() const;
  MillOfCardsAnimation* MillOfCards() const;
  FigureOfCardsAnimation* Tolvana() const;

 private:
  // The action to run once the camera has arrived, dropped if Clear came meanwhile.
  std::function<void()> WhenStillWanted(std::function<void(EndGameAnimation&)> action);
  static void DestroyIfAlive(const std::weak_ptr<engine::GameObject>& object);

  CameraAnimation& cameraAnimation_;
  Settings settings_;
  std::weak_ptr<engine::GameObject> tableBoxCollider_;
  std::weak_ptr<engine::GameObject> millOfCardsAnimation_;
  std::weak_ptr<engine::GameObject> tolvanaAnimation_;
  std::optional<std::vector<int>> currentAnimationsID_;
  // Drawn at the win, played by the next start; dropped by Clear.
  std::optional<Celebration> prepared_;
  // Raised by every Clear.
  std::uint64_t clears_ = 0;
};

}  // namespace klondike
