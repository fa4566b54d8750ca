// One count of the HUD's score from the old value to the new one while the
// glow behind it lights up, then fades once the count is done. A plain object
// made for one count (by the score animation at a balloon's arrival); its
// tweens live on the score text's and the glow's objects, so it keeps nothing
// alive and may go as soon as it has started.
#pragma once

#include <glm/glm.hpp>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace klondike {

class GameScoreUpdateAnimation {
 public:
  static constexpr float BRIGHT_FADE_SECONDS = 0.2f;
  static constexpr float INCREMENT_SECONDS = 0.4f;

  GameScoreUpdateAnimation(engine::Text& gameScoreText, engine::Image& gameScoreBright)
      : gameScoreText_(gameScoreText), gameScoreBright_(gameScoreBright) {}

  // The origin is not used: the count happens where the score is.
  void StartAnimation(glm::vec3 scoreOriginPosition, int oldScore, int newScore);

 private:
  void FadeGameScoreBrightAnimation(float alpha);
  // The count writes every value; at its end the glow fades out, but only if
  // it is fully lit then (another count's fade may already be under way).
  void StartGameScoreIncrementAnimation(int oldScore, int newScore);

  engine::Text& gameScoreText_;
  engine::Image& gameScoreBright_;
};

}  // namespace klondike
