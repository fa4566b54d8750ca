// The score asset ("Databases/GameScoreDatabase"): read from its text, then
// every kind of scoring is played on a score handler with its values, many
// times over, and the end-of-match bonus asked for short and endless matches.
#include <climits>
#include <cstddef>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "fuzz/FuzzSupport.h"
#include "game/GameScoreDatabase.h"
#include "game/GameScoreHandler.h"

using namespace klondike;

namespace {
engine::Scene* scene = nullptr;
GameScoreHandler* score = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Prepare();
  scene = new engine::Scene();
  score = &scene->CreateObject("Score").AddComponent<GameScoreHandler>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const GameScoreDatabase database = GameScoreDatabase::FromText(fuzz::Text(data, size));
  score->SetGameScoreDatabase(&database);
  score->Clear();
  score->OnVegasModeEnable();
  for (int round = 0; round < 3; ++round) {
    score->OnMoveCard();
    score->OnBuyCard();
    score->OnMoveCardToFoundation();
    score->OnRemoveCardFromFoundation();
    score->OnPileCardReveal();
    score->OnPutWasteCardOnTable();
    score->OnActivateTip();
    score->OnActivateUndo();
    score->OnActivateMagicWand();
    score->OnReplenishStock(DrawMode::ONE);
    score->OnReplenishStock(DrawMode::THREE);
  }
  for (int seconds : {0, 1, 59, 3600, INT_MAX}) (void)score->GetTotalScore(seconds);
  score->SetGameScoreDatabase(&GameScoreDatabase::Standard());
  return 0;
}
