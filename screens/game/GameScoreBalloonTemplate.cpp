/*
 * Assembles one score balloon on an empty object: the root carries the picture, a child carries
 * the points, and the view handler and the flight are added last. Template only pairs a name with
 * Build, so pictures are loaded and parts made when Build runs for a copy.
 */
#include "screens/game/GameScoreBalloonTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/game/GameScoreBalloonAnimation.h"
#include "screens/game/GameScoreBalloonViewHandler.h"
#include "screens/ui/UiTheme.h"

namespace klondike {
namespace {

constexpr glm::vec2 BALLOON_SIZE{220.0f, 110.0f};
// The points sit on the balloon's body, above its tip.
constexpr float TEXT_LIFT = 10.0f;
constexpr int TEXT_SIZE = 56;
constexpr glm::vec4 ADD_TEXT_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 SUBTRACT_TEXT_COLOR{1.0f, 0.94f, 0.86f, 1.0f};

}  // namespace

Prefab GameScoreBalloonTemplate::Template() { return {"AnimatedGameScoreBalloon", Build}; }

void GameScoreBalloonTemplate::Build(engine::GameObject& copy) {
  auto& rect = copy.AddComponent<engine::RectTransform>();
  rect.SetSizeDelta(BALLOON_SIZE);
  // A balloon that has not flown yet already has the scale its animation names as the start.
  copy.GetTransform().SetLocalScale(glm::vec3(GameScoreBalloonAnimation::START_SCALE));
  GameScoreBalloonLook look{.subtractGameScoreBalloon = engine::SpriteLibrary::Load(SUBTRACT_PICTURE),
                            .addGameScoreBalloon = engine::SpriteLibrary::Load(ADD_PICTURE),
                            .subtractGameScoreBalloonTextColor = SUBTRACT_TEXT_COLOR,
                            .addGameScoreBalloonTextColor = ADD_TEXT_COLOR};
  look.gameScoreBalloon = &copy.AddComponent<engine::Image>(look.addGameScoreBalloon);
  // Balloons fly over the whole screen, so a picture that took touches would block the cards and
  // buttons under it.
  look.gameScoreBalloon->SetRaycastTarget(false);

  engine::GameObject& label = copy.GetScene().CreateObject("Text", &copy.GetTransform());
  auto& labelRect = label.AddComponent<engine::RectTransform>();
  labelRect.StretchToParent();
  // Moved after the stretch: the text area keeps the balloon's 220 x 110 and its centre sits 10
  // units higher.
  labelRect.SetAnchoredPosition({0.0f, TEXT_LIFT});
  look.gameScoreBalloonText = &label.AddComponent<engine::Text>("0");
  engine::Text& text = *look.gameScoreBalloonText;
  text.SetFont(ui::UiFonts::FONT);
  text.SetFontSize(TEXT_SIZE);
  text.SetBold(true);
  text.SetAlignment(engine::TextAnchor::MiddleCenter);
  text.SetWrap(false);
  text.SetRaycastTarget(false);

  // Handed over only now that both pointers are filled; `look` is moved from and not to be read
  // afterwards.
  copy.AddComponent<GameScoreBalloonViewHandler>(std::move(look));
  copy.AddComponent<GameScoreBalloonAnimation>();
}

}  // namespace klondike
